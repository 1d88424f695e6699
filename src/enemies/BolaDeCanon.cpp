#include "enemies/BolaDeCanon.hpp"

#include <cmath>
#include <numbers>

#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

void BolaDeCanon::Update() {
    GameObject& o = gameObject();
    const float radianes = o.rotation() * std::numbers::pi_v<float> / 180.0f;
    const Vec3 ejeX{std::cos(radianes), std::sin(radianes)};
    o.Translate(ejeX * (velocidad * world().time().deltaTime));
}

void BolaDeCanon::Describe(ClassBuilder<BolaDeCanon>& c) { c.field("velocidad", &BolaDeCanon::velocidad); }

}  // namespace lumbre
