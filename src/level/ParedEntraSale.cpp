/*
 * A routine started once keeps the time and flips `visibleElBloque`, and the per-frame update
 * copies that flag onto the collision box, the tint and the drawing order. The routine never
 * touches the components and the update never changes the phase; they meet only in the flag and in
 * `finDelSolido_`, from which the update works out when to flicker.
 */
#include "level/ParedEntraSale.hpp"

#include <algorithm>
#include <cmath>

#include "platform/Collider.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr Color kColorSolido{1, 1, 1, 1};
constexpr Color kColorPasable{0.33f, 0.33f, 0.33f, 1};
constexpr Color kColorAviso{1, 0.45f, 0.35f, 1};
constexpr double kMedioPeriodoDeAvisoSegundos = 0.1;
constexpr int kOrdenSolido = 1;
constexpr int kOrdenPasable = -3;
}  // namespace

void ParedEntraSale::Start() {
    visibleElBloque = false;
    spriteBlock.reset(GetComponent<SpriteRenderer>());
    boxCol.reset(GetComponent<BoxCollider>());
    if (!spriteBlock || !boxCol)
        world().log().Write("ParedEntraSale: a '" + gameObject().name() + "' le falta SpriteRenderer o BoxCollider");
    StartRoutine("RutinaBloque", RutinaBloque());
}

void ParedEntraSale::Update() { EntraYSale(); }

// Cuts `segundos` into slots of 0.1 s and tints the even ones: 0.05 lies in slot 0 and gives true,
// 0.15 in slot 1 and gives false. Rounding down keeps the slots equally wide below zero too.
bool ParedEntraSale::TonoDeAviso(double segundos) {
    return static_cast<long long>(std::floor(segundos / kMedioPeriodoDeAvisoSegundos)) % 2 == 0;
}

void ParedEntraSale::EntraYSale() {
    const double ahora = world().time().time;
    // The warning is capped at half the solid phase: 0.5 s stays 0.5 in a 2 s phase but becomes
    // 0.3 in a 0.6 s one.
    const double aviso = std::min<double>(segundosDeAviso, tiempoDelBloqueDesaparece / 2.0);
    avisando = visibleElBloque && ahora >= finDelSolido_ - aviso;
    if (boxCol) boxCol->setEnabled(visibleElBloque);
    if (SpriteRenderer* sprite = spriteBlock.get()) {
        // Passing the time left, not the clock, ties the pattern to the end of the phase, so its
        // last 0.1 s is tinted whenever it began.
        const bool tono = avisando && TonoDeAviso(finDelSolido_ - ahora);
        sprite->materialColor = !visibleElBloque ? kColorPasable : tono ? kColorAviso : kColorSolido;
        sprite->sortingOrder = visibleElBloque ? kOrdenSolido : kOrdenPasable;
    }
}

Routine ParedEntraSale::RutinaBloque() {
    co_await WaitSeconds(tiempoDeEmpezarLaCorutina);
    // Tested between cycles only: clearing it midway lets the solid phase finish and leaves the
    // block passable, with the routine ended.
    while (ActivarWhile) {
        co_await WaitSeconds(tiempoDelBloqueAparece);
        visibleElBloque = true;
        finDelSolido_ = world().time().time + tiempoDelBloqueDesaparece;
        co_await WaitSeconds(tiempoDelBloqueDesaparece);
        visibleElBloque = false;
    }
}

void ParedEntraSale::Describe(ClassBuilder<ParedEntraSale>& c) {
    c.field("visibleElBloque", &ParedEntraSale::visibleElBloque)
        .field("tiempoDelBloqueAparece", &ParedEntraSale::tiempoDelBloqueAparece)
        .field("tiempoDelBloqueDesaparece", &ParedEntraSale::tiempoDelBloqueDesaparece)
        .field("spriteBlock", &ParedEntraSale::spriteBlock)
        .field("boxCol", &ParedEntraSale::boxCol)
        .field("ActivarWhile", &ParedEntraSale::ActivarWhile)
        .field("tiempoDeEmpezarLaCorutina", &ParedEntraSale::tiempoDeEmpezarLaCorutina)
        .field("segundosDeAviso", &ParedEntraSale::segundosDeAviso)
        .field("avisando", &ParedEntraSale::avisando)
        .op("EntraYSale", &ParedEntraSale::EntraYSale);
}

}  // namespace lumbre
