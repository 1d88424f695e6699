#include "level/MoverCaja.hpp"

#include "platform/Body.hpp"
#include "platform/Collider.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

void MoverCaja::Start() { rb2d.reset(GetComponent<Body>()); }

// Each physics step reports anew whether the player is still at the box.
void MoverCaja::FixedUpdate() { jugadorAlLado_ = false; }

void MoverCaja::OnTriggerStay(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    jugadorAlLado_ = true;
    ladoDelJugador_ = other.gameObject().position().x;
}

void MoverCaja::OnTriggerExit(Collider& other) {
    if (other.gameObject().CompareTag("Player")) jugadorAlLado_ = false;
}

// The press is taken in the frame tick, where every press is seen once: a frame may run no physics
// step (the press would be lost) or two (the box would be shoved twice). No shove while paused,
// when no physics step runs.
void MoverCaja::Update() {
    World& w = world();
    if (!jugadorAlLado_ || w.time().timeScale == 0 || !w.input().GetKeyDown(Key::B)) return;
    w.log().Write("Està pulsando el boton B");
    const float lado = gameObject().position().x >= ladoDelJugador_ ? 1.0f : -1.0f;
    if (rb2d) rb2d->AddForce({lado * fuerzaEmpuje * kNewtonsPorEmpuje, 0});
}

void MoverCaja::Describe(ClassBuilder<MoverCaja>& c) {
    c.field("rb2d", &MoverCaja::rb2d).field("fuerzaEmpuje", &MoverCaja::fuerzaEmpuje);
}

}  // namespace lumbre
