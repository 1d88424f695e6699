#pragma once
// A background layer (clouds and the like) that drifts at constant speed and jumps back when it
// touches a "ReinicioParallax" marker, so that it scrolls without end.

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Body;

class ParallaxEfecto final : public Component {
public:
    float velocidadParallax = 0;  // units per second along x, negative for leftwards
    float puntoAparicion = 0;     // distance the layer jumps back, in units
    Ref<Body> rb2d;               // its own object's body

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    static void Describe(ClassBuilder<ParallaxEfecto>& c);
};

}  // namespace lumbre
