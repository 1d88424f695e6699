#include "enemies/BolaDeCanon.hpp"

#include <cmath>
#include <numbers>

#include "platform/Collider.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

void BolaDeCanon::Update() {
    GameObject& o = gameObject();
    if (gastada_) {
        o.SetActive(false);
        return;
    }
    const float radianes = o.rotation() * std::numbers::pi_v<float> / 180.0f;
    const Vec3 ejeX{std::cos(radianes), std::sin(radianes)};
    o.Translate(ejeX * (velocidad * world().time().deltaTime));
}

// Its damage and knock-back come from the hazard beside it on the same object, in this same step;
// the ball goes out of play at its next frame tick, and its removal stays as the cannon set it.
void BolaDeCanon::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag("Player")) gastada_ = true;
}

void BolaDeCanon::Describe(ClassBuilder<BolaDeCanon>& c) { c.field("velocidad", &BolaDeCanon::velocidad); }

}  // namespace lumbre
