#pragma once
// A glowing object that glues itself to a target object while something stays in its trigger
// area, and brightens while the heroine stays there; the glow never fades again.

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Light2D;

class ObjetoPersiguiendoPlayer final : public Component {
public:
    Ref<GameObject> objetoPerseguido;  // whose position and scale it copies
    Ref<Light2D> luces;                // the glow: 0 at start, at most 2.5

    void Start() override;
    void OnTriggerStay(Collider& other) override;

    static void Describe(ClassBuilder<ObjetoPersiguiendoPlayer>& c);
};

}  // namespace lumbre
