/*
 * Awake fetches the body, each physics step sets its velocity again, and touching the marker
 * shifts the whole object.
 */
#include "camera_sound/ParallaxEfecto.hpp"

#include "platform/Body.hpp"
#include "platform/Collider.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

void ParallaxEfecto::Awake() { rb2d.reset(GetComponent<Body>()); }

void ParallaxEfecto::FixedUpdate() {
    if (rb2d) rb2d->setVelocity({velocidadParallax, 0});
}

void ParallaxEfecto::OnTriggerEnter(Collider& other) {
    // The shift is relative and its sign is reversed: with puntoAparicion at -40, a layer at x =
    // -20 lands at 20.
    if (other.gameObject().CompareTag("ReinicioParallax")) gameObject().Translate({-puntoAparicion, 0, 0});
}

void ParallaxEfecto::Describe(ClassBuilder<ParallaxEfecto>& c) {
    c.field("velocidadParallax", &ParallaxEfecto::velocidadParallax)
        .field("puntoAparicion", &ParallaxEfecto::puntoAparicion)
        .field("rb2d", &ParallaxEfecto::rb2d);
}

}  // namespace lumbre
