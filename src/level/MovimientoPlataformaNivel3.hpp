#pragma once
// A platform of the third level that glides to a target object and keeps following it.

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class MovimientoPlataformaNivel3 final : public Component {
public:
    float velocidad = 1.5f;  // units per second
    Ref<GameObject> target;

    void Update() override;

    static void Describe(ClassBuilder<MovimientoPlataformaNivel3>& c);
};

}  // namespace lumbre
