/*
 * The player's entry plays the sound, switches the box off and schedules the removal of the whole
 * object.
 */
#include "level/PasandoAlPortalDeSalida.hpp"

#include "platform/AudioSource.hpp"
#include "platform/Collider.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr float kRetiroPortalSegundos = 9.0f;
}  // namespace

void PasandoAlPortalDeSalida::Start() { audioPortal.reset(GetComponent<AudioSource>()); }

void PasandoAlPortalDeSalida::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (audioPortal) audioPortal->Play();
    if (auto* caja = GetComponent<BoxCollider>()) caja->setEnabled(false);
    // The delay matters because the audio source sits on this same object: removing it at once
    // would take the sound's source away as it starts.
    world().Destroy(gameObject(), kRetiroPortalSegundos);
}

void PasandoAlPortalDeSalida::Describe(ClassBuilder<PasandoAlPortalDeSalida>& c) {
    c.field("audioPortal", &PasandoAlPortalDeSalida::audioPortal);
}

}  // namespace lumbre
