/*
 * On each frame, copies the claimed state of the shared MisionesDiariasGUI onto two objects,
 * showing one and hiding the other; without that panel both stay as they are.
 */
#include "progression/AvisoRecompensaDiaria.hpp"

#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "progression/MisionesDiariasGUI.hpp"

namespace lumbre {

void AvisoRecompensaDiaria::Update() {
    const MisionesDiariasGUI* panel = MisionesDiariasGUI::sharedInstance.get();
    if (!panel) return;
    // Only 1 counts as claimed; any other value shows `siPendiente`.
    const bool reclamada = panel->seActivoElBotonDeRecompensaDiaria == 1;
    if (GameObject* o = siPendiente.get()) o->SetActive(!reclamada);
    if (GameObject* o = siReclamada.get()) o->SetActive(reclamada);
}

void AvisoRecompensaDiaria::Describe(ClassBuilder<AvisoRecompensaDiaria>& c) {
    c.field("siPendiente", &AvisoRecompensaDiaria::siPendiente).field("siReclamada", &AvisoRecompensaDiaria::siReclamada);
}

}  // namespace lumbre
