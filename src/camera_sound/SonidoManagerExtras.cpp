/*
 * Controls the second song and the reward sound for callers that reach it through sharedInstance.
 * Awake publishes the instance, and Start finds the song's source and switches it off until
 * ActivarSonidoGeneralSegundaCancion is called. A missing source turns the matching operation into
 * a no-op.
 */
#include "camera_sound/SonidoManagerExtras.hpp"

#include <algorithm>

#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

Ref<SonidoManagerExtras> SonidoManagerExtras::sharedInstance;

namespace {
constexpr float kBajadaSegundaCancionPorSegundo = 0.5f;  // of volume, per second of game time
}

void SonidoManagerExtras::Awake() { sharedInstance.reset(this); }

void SonidoManagerExtras::Start() {
    audioGeneralExtra.reset(GetComponent<AudioSource>());
    if (audioGeneralExtra) audioGeneralExtra->setEnabled(false);
}

void SonidoManagerExtras::ActivarSonidoGeneralSegundaCancion() {
    if (audioGeneralExtra && !audioGeneralExtra->enabled()) audioGeneralExtra->setEnabled(true);
}

void SonidoManagerExtras::DisminuirElSonidoGeneralSegundaCancion() {
    if (!audioGeneralExtra) return;
    // The step is scaled by the frame's time, so the fade does not depend on frame rate: from
    // volume 1 it takes 2 s, and a frame of 0.02 s takes off 0.01. The floor of 0 stops the last
    // step from going negative.
    const float bajada = kBajadaSegundaCancionPorSegundo * world().time().deltaTime;
    audioGeneralExtra->setVolume(std::max(0.0f, audioGeneralExtra->volume() - bajada));
}

void SonidoManagerExtras::EfectoSonidoRecompensa() {
    if (audioEfectoRecompensaExtra) audioEfectoRecompensaExtra->Play();
}

void SonidoManagerExtras::Describe(ClassBuilder<SonidoManagerExtras>& c) {
    c.field("audioGeneralExtra", &SonidoManagerExtras::audioGeneralExtra)
        .field("audioEfectoRecompensaExtra", &SonidoManagerExtras::audioEfectoRecompensaExtra)
        .op("ActivarSonidoGeneralSegundaCancion", &SonidoManagerExtras::ActivarSonidoGeneralSegundaCancion)
        .op("DisminuirElSonidoGeneralSegundaCancion", &SonidoManagerExtras::DisminuirElSonidoGeneralSegundaCancion)
        .op("EfectoSonidoRecompensa", &SonidoManagerExtras::EfectoSonidoRecompensa);
}

}  // namespace lumbre
