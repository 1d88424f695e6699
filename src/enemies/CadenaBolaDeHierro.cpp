/*
 * Places the ball when it starts, then pushes its body every frame along the object's current up
 * axis, so the push turns with the swing. A frame without a body adds no force.
 */
#include "enemies/CadenaBolaDeHierro.hpp"

#include <cmath>
#include <numbers>

#include "platform/Body.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

void CadenaBolaDeHierro::Start() {
    rb2d.reset(GetComponent<Body>());
    gameObject().setPosition({posicionForce, 0, 0});
}

void CadenaBolaDeHierro::Update() {
    Body* body = rb2d.get();
    if (!body) return;
    const float radianes = gameObject().rotation() * std::numbers::pi_v<float> / 180.0f;
    // The up axis is (0, 1) turned by the rotation: 0 degrees gives (0, 1), and 90 degrees gives
    // (-1, 0).
    const Vec2 ejeY{-std::sin(radianes), std::cos(radianes)};
    body->AddForce(ejeY * (fuerza * world().time().deltaTime));
}

void CadenaBolaDeHierro::Describe(ClassBuilder<CadenaBolaDeHierro>& c) {
    c.field("rb2d", &CadenaBolaDeHierro::rb2d)
        .field("fuerza", &CadenaBolaDeHierro::fuerza)
        .field("posicionForce", &CadenaBolaDeHierro::posicionForce);
}

}  // namespace lumbre
