/*
 * Polls the registered final boss every frame and, once it is marked dead, sets the animation
 * trigger and enables the held box; either reference may be left empty.
 */
#include "level/FondoDesaparicion.hpp"

#include "enemies/CaraCuerpoEnemigoFinal.hpp"
#include "platform/Animator.hpp"
#include "platform/Collider.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

void FondoDesaparicion::Start() {
    if (boxColParaActivarCamara) boxColParaActivarCamara->setEnabled(false);
}

void FondoDesaparicion::Update() {
    const CaraCuerpoEnemigoFinal* jefe = CaraCuerpoEnemigoFinal::sharedInstance.get();
    // No registered boss counts as not yet dead, so the box stays off.
    if (!jefe || !jefe->enemigoMuerto) return;
    if (anim) anim->SetTrigger("MatoEnemigo");
    if (boxColParaActivarCamara) boxColParaActivarCamara->setEnabled(true);
}

void FondoDesaparicion::Describe(ClassBuilder<FondoDesaparicion>& c) {
    c.field("anim", &FondoDesaparicion::anim)
        .field("boxColParaActivarCamara", &FondoDesaparicion::boxColParaActivarCamara);
}

}  // namespace lumbre
