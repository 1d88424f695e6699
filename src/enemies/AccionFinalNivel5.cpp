/*
 * Start switches the box off and Update checks the boss's death flag every frame, enabling the box
 * once it is set. A missing box is logged and leaves Update with nothing to do.
 */
#include "enemies/AccionFinalNivel5.hpp"

#include "enemies/CaraCuerpoEnemigoFinal.hpp"
#include "platform/Collider.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

void AccionFinalNivel5::Start() {
    boxCol.reset(GetComponentInChildren<BoxCollider>());
    if (!boxCol) {
        world().log().Write("AccionFinalNivel5: '" + gameObject().name() + "' no tiene BoxCollider");
        return;
    }
    boxCol->setEnabled(false);
    // A missing boss is only logged; Update looks again each frame, so one published later still
    // works.
    if (!CaraCuerpoEnemigoFinal::sharedInstance)
        world().log().Write("AccionFinalNivel5: '" + gameObject().name() + "' no encuentra al enemigo final");
}

void AccionFinalNivel5::Update() {
    const CaraCuerpoEnemigoFinal* jefe = CaraCuerpoEnemigoFinal::sharedInstance.get();
    if (jefe && jefe->enemigoMuerto && boxCol) boxCol->setEnabled(true);
}

void AccionFinalNivel5::Describe(ClassBuilder<AccionFinalNivel5>& c) { c.field("boxCol", &AccionFinalNivel5::boxCol); }

}  // namespace lumbre
