/*
 * Shows and hides an overlay panel around its entry and exit animations. Start clears the exit
 * flag and launches a timed routine that hides the panel; Desaparicion cancels that routine, shows
 * the panel and sets the flag. Both sides share the routine's name, which must stay the same in
 * StartRoutine and StopRoutines.
 */
#include "language/PanelAparicionYDesaparicion.hpp"

#include "platform/Animator.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

Ref<PanelAparicionYDesaparicion> PanelAparicionYDesaparicion::sharedInstance;

namespace {
constexpr const char* kSalida = "Salida";
constexpr float kSegundosHastaOcultarse = 1.1f;  // game time
}  // namespace

// Replaces the previous reference unconditionally, so the last panel to wake is the one published.
void PanelAparicionYDesaparicion::Awake() { sharedInstance.reset(this); }

void PanelAparicionYDesaparicion::Start() {
    anim.reset(GetComponent<Animator>());
    if (Animator* animator = anim.get())
        animator->SetBool(kSalida, false);
    else
        world().log().Write("PanelAparicionYDesaparicion: '" + gameObject().name() + "' no tiene un Animator");
    if (!canvasPanelApareceYDesaparece)
        world().log().Write("PanelAparicionYDesaparicion: '" + gameObject().name() +
                            "' no tiene canvasPanelApareceYDesaparece");
    // Started even when the animator is missing, so the panel still hides on time.
    StartRoutine("TiempoDeDesactivarse", TiempoDeDesactivarse());
}

Routine PanelAparicionYDesaparicion::TiempoDeDesactivarse() {
    co_await WaitSeconds(kSegundosHastaOcultarse);
    if (GameObject* panel = canvasPanelApareceYDesaparece.get()) panel->SetActive(false);
}

// Expects Start to have run: before that `anim` is empty, and Start would then clear the exit flag
// and launch the hiding routine. Called 0.4 s after Start, it cancels a hide that was due 0.7 s
// later.
void PanelAparicionYDesaparicion::Desaparicion() {
    // The fade-out holds the curtain until the next scene: the fade-in's hiding must not come after it.
    StopRoutines("TiempoDeDesactivarse");
    if (GameObject* panel = canvasPanelApareceYDesaparece.get()) panel->SetActive(true);
    if (Animator* animator = anim.get()) animator->SetBool(kSalida, true);
}

void PanelAparicionYDesaparicion::Describe(ClassBuilder<PanelAparicionYDesaparicion>& c) {
    c.field("canvasPanelApareceYDesaparece", &PanelAparicionYDesaparicion::canvasPanelApareceYDesaparece)
        .op("Desaparicion", &PanelAparicionYDesaparicion::Desaparicion);
}

}  // namespace lumbre
