#pragma once
// The way out of the boss fight: keeps a box trigger area switched off until the boss is dead,
// then switches it on for good.

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class BoxCollider;

class AccionFinalNivel5 final : public Component {
public:
    Ref<BoxCollider> boxCol;  // the first box on its object or its children, taken at start

    void Start() override;
    void Update() override;

    static void Describe(ClassBuilder<AccionFinalNivel5>& c);
};

}  // namespace lumbre
