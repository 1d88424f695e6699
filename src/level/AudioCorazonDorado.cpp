/*
 * Plays and stops the object's own sound source on trigger events, ignoring colliders not tagged
 * "Player"; without a source each handler does nothing.
 */
#include "level/AudioCorazonDorado.hpp"

#include "platform/AudioSource.hpp"
#include "platform/Collider.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

void AudioCorazonDorado::Awake() { audioCorazon.reset(GetComponent<AudioSource>()); }

void AudioCorazonDorado::Start() {
    // Silences a source that is already playing, so the hum waits for her to enter.
    if (audioCorazon) audioCorazon->Stop();
}

void AudioCorazonDorado::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag("Player") && audioCorazon) audioCorazon->Play();
}

void AudioCorazonDorado::OnTriggerExit(Collider& other) {
    if (other.gameObject().CompareTag("Player") && audioCorazon) audioCorazon->Stop();
}

void AudioCorazonDorado::Describe(ClassBuilder<AudioCorazonDorado>& c) {
    c.field("audioCorazon", &AudioCorazonDorado::audioCorazon);
}

}  // namespace lumbre
