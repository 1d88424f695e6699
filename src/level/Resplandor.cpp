/*
 * Drives a sprite's alpha from the player's distance. On each frame the range test sets encendido,
 * then a coroutine is started unless pulsoVivo_ says one is already carrying the pulse. The
 * coroutine sweeps the alpha up and down through PonerAlfa, and the range test stops it from
 * outside when the player leaves.
 */
#include "level/Resplandor.hpp"

#include "core/PlayerController.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr float kMedioLadoDelAlcanceUnidades = 10.0f;
constexpr float kAlfaMinima = 0.12f;
constexpr float kAlfaMaxima = 0.4f;
// Shorter than a frame: the pulse advances one step per frame tick.
constexpr float kSegundosPorPaso = 0.005f;
}  // namespace

void Resplandor::Start() {
    encendido = false;
    spriteResplandor.reset(GetComponent<SpriteRenderer>());
}

void Resplandor::Update() {
    // Must come before the start below, since a run begun with encendido false ends without
    // pulsing.
    MetodoEncendidoYApagado();
    if (!pulsoVivo_) StartRoutine("CorutinaResplandor", CorutinaResplandor());
    world().log().Debug(encendido ? "True" : "False");
}

void Resplandor::MetodoEncendidoYApagado() {
    const PlayerController* player = PlayerController::sharedInstance.get();
    // Without a player, encendido and a running pulse stay as they were.
    if (!player) return;
    const Vec3 d = player->gameObject().position() - gameObject().position();
    // The edges count as inside, and z is ignored.
    const bool dentro = d.x >= -kMedioLadoDelAlcanceUnidades && d.x <= kMedioLadoDelAlcanceUnidades &&
                        d.y >= -kMedioLadoDelAlcanceUnidades && d.y <= kMedioLadoDelAlcanceUnidades;
    encendido = dentro;
    if (!dentro) {
        StopAllRoutines();
        // A stopped coroutine never reaches its own reset at the end, so without this line Update
        // would not start another pulse on re-entry.
        pulsoVivo_ = false;
    }
}

Routine Resplandor::CorutinaResplandor() {
    if (!encendido) co_return;
    pulsoVivo_ = true;
    float a = kAlfaMinima;
    PonerAlfa(a);
    co_await WaitSeconds(kSegundosPorPaso);
    // At 0.005 a step, each sweep takes about 56 steps. The added steps may not land on the limit,
    // so it is set explicitly: a step of 0.1 shows 0.12, 0.22, 0.32, then 0.4 instead of 0.42.
    for (;;) {
        for (a += velocidadDeResplandor; a <= kAlfaMaxima; a += velocidadDeResplandor) {
            PonerAlfa(a);
            co_await WaitSeconds(kSegundosPorPaso);
        }
        a = kAlfaMaxima;
        PonerAlfa(a);
        co_await WaitSeconds(kSegundosPorPaso);
        for (a -= velocidadDeResplandor; a >= kAlfaMinima; a -= velocidadDeResplandor) {
            PonerAlfa(a);
            co_await WaitSeconds(kSegundosPorPaso);
        }
        if (!encendido) break;
        a = kAlfaMinima;
        PonerAlfa(a);
        co_await WaitSeconds(kSegundosPorPaso);
    }
    pulsoVivo_ = false;
}

void Resplandor::PonerAlfa(float alfa) {
    if (spriteResplandor) spriteResplandor->materialColor.a = alfa;
}

void Resplandor::Describe(ClassBuilder<Resplandor>& c) {
    c.field("spriteResplandor", &Resplandor::spriteResplandor)
        .field("velocidadDeResplandor", &Resplandor::velocidadDeResplandor)
        .field("encendido", &Resplandor::encendido)
        .op("MetodoEncendidoYApagado", &Resplandor::MetodoEncendidoYApagado);
}

}  // namespace lumbre
