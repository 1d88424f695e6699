#pragma once
// Marks an object that falls under physics; it only takes its body at start.

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Body;

class ObjetoFalling final : public Component {
public:
    Ref<Body> rb2d;  // own body, taken at start

    void Start() override;

    static void Describe(ClassBuilder<ObjetoFalling>& c);
};

}  // namespace lumbre
