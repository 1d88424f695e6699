/*
 * Plays a particle effect while the player is in the trigger area and re-arms a finished
 * conversation on the B key. The trigger callbacks keep jugadorCerca_ and the particles in step;
 * Update reads the key at each tick and sets the manager's activoDIalogo, which
 * DialogoManager::Update then copies to its collider.
 */
#include "language/ActivarDialogoPar.hpp"

#include "language/DialogoManager.hpp"
#include "platform/Collider.hpp"
#include "platform/GameObject.hpp"
#include "platform/Input.hpp"
#include "platform/ParticleEmitter.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

void ActivarDialogoPar::Start() {
    // Both references are looked up here, replacing whatever the registered fields held. Either
    // may stay empty, so the other methods test them before use.
    particulas.reset(GetComponentInChildren<ParticleEmitter>());
    if (particulas) particulas->Stop();
    dialogomanager.reset(GetComponentInChildren<DialogoManager>());
    if (!dialogomanager)
        world().log().Write("ActivarDialogoPar " + gameObject().name() + ": no hay ningun DialogoManager que reactivar");
}

void ActivarDialogoPar::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    jugadorCerca_ = true;
    if (particulas) particulas->Play();
}

void ActivarDialogoPar::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    jugadorCerca_ = false;
    if (particulas) particulas->Stop();
}

void ActivarDialogoPar::Update() {
    DialogoManager* manager = dialogomanager.get();
    // Paused, nothing re-arms (no physics step, no trigger stay).
    if (!jugadorCerca_ || !manager || manager->activoDIalogo || world().time().timeScale <= 0) return;
    // Its trigger area comes back at its next frame tick; the heroine in it then restarts it.
    if (world().input().GetKeyDown(Key::B)) manager->activoDIalogo = true;
}

void ActivarDialogoPar::Describe(ClassBuilder<ActivarDialogoPar>& c) {
    c.field("particulas", &ActivarDialogoPar::particulas).field("dialogomanager", &ActivarDialogoPar::dialogomanager);
}

}  // namespace lumbre
