/*
 * Runs one routine, begun in `Start`, that waits, measures the offset from the cannon to the
 * player and decides on the sound and the shot. `Disparar` triggers the animation before it looks
 * at the ball, so a cannon without a template or a muzzle still animates. Those two references are
 * reported once at start and tested again at each shot.
 */
#include "enemies/Canon.hpp"

#include <cmath>

#include "core/PlayerController.hpp"
#include "platform/Animator.hpp"
#include "platform/AudioSource.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr const char* kTriggerDisparo = "Disparo";

// Both bounds count as inside: with -10 and 10, an offset of 10 passes and 10.5 fails.
bool Dentro(float valor, float minimo, float maximo) { return minimo <= valor && valor <= maximo; }
}  // namespace

void Canon::Start() {
    audioCanon.reset(GetComponent<AudioSource>());
    anim.reset(GetComponentInChildren<Animator>());
    if (!bolaDeCanon || !puntoInicioBola)
        world().log().Write("Canon: a '" + gameObject().name() + "' le falta bolaDeCanon o puntoInicioBola");
    StartRoutine("RutinaBola", RutinaBola());
}

Routine Canon::RutinaBola() {
    while (estaActivo) {
        // Waiting first puts the first check one full wait after start. It also means that the
        // `continue` below comes back to a pause, so the loop does not spin while there is no
        // player. `estaActivo` is read only before the wait: clearing it during the wait still
        // lets one last check through.
        co_await WaitSeconds(tiempoEsperaSiguienteBola);
        const PlayerController* player = PlayerController::sharedInstance.get();
        if (!player) continue;
        const Vec3 desdeCanon = player->gameObject().position() - gameObject().position();
        // The sound and the shot are tested apart: a far shot is silent, a near sound may come alone.
        if (Dentro(desdeCanon.x, minEjeX, maxEjeX) && Dentro(desdeCanon.y, minEjeY, maxEjeY) && audioCanon)
            audioCanon->PlayOneShot(disparoCanonAudio);
        // The distance is the full length of the offset: (30, 40, 0) measures 50 and still fires
        // at the default range of 50, though it lies outside the default sound window.
        if (desdeCanon.length() <= std::abs(distanciaPlayer)) Disparar();
    }
}

void Canon::Disparar() {
    if (anim) anim->SetTrigger(kTriggerDisparo);
    if (!bolaDeCanon || !puntoInicioBola) return;
    // The removal is booked as soon as the ball exists, so a ball that strikes nothing goes as
    // well.
    if (GameObject* bola = world().Instantiate(bolaDeCanon, puntoInicioBola->position(), 0))
        world().Destroy(*bola, tiempoDeDestruccion);
}

void Canon::Describe(ClassBuilder<Canon>& c) {
    c.field("estaActivo", &Canon::estaActivo)
        .field("tiempoEsperaSiguienteBola", &Canon::tiempoEsperaSiguienteBola)
        .field("tiempoDeDestruccion", &Canon::tiempoDeDestruccion)
        .field("bolaDeCanon", &Canon::bolaDeCanon)
        .field("puntoInicioBola", &Canon::puntoInicioBola)
        .field("anim", &Canon::anim)
        .field("audioCanon", &Canon::audioCanon)
        .field("disparoCanonAudio", &Canon::disparoCanonAudio)
        .field("minEjeX", &Canon::minEjeX)
        .field("maxEjeX", &Canon::maxEjeX)
        .field("minEjeY", &Canon::minEjeY)
        .field("maxEjeY", &Canon::maxEjeY)
        .field("distanciaPlayer", &Canon::distanciaPlayer);
}

}  // namespace lumbre
