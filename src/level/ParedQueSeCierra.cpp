/*
 * The player's entry sets the sliding flag and starts a delayed switch-off of the solid box. Each
 * frame slides the wall while the flag holds, then lets the reset overrule that if the player is
 * dead. The reset needs the marker that the start step placed.
 */
#include "level/ParedQueSeCierra.hpp"

#include "core/PlayerController.hpp"
#include "platform/Collider.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr float kBajadaUnidadesPorSegundo = 2.5f;

// The wall's trigger area is a box shape too; the collision box is the first that is not a trigger.
BoxCollider* CajaSolida(const GameObject& o) {
    // Picking the trigger shape instead would later switch off the area that detects the player
    // and leave the wall solid.
    for (BoxCollider* box : o.GetComponents<BoxCollider>())
        if (!box->isTrigger) return box;
    return nullptr;
}
}  // namespace

void ParedQueSeCierra::Start() {
    boxCol.reset(CajaSolida(gameObject()));
    if (!boxCol) world().log().Write("ParedQueSeCierra: a '" + gameObject().name() + "' le falta un BoxCollider solido");
    // The marker is moved to the wall, not the wall to the marker, so its position in the level
    // data does not matter. As a child of the wall it would slide along and the reset would lead
    // nowhere.
    if (puntoInicial)
        puntoInicial->setPosition(gameObject().position());
    else
        world().log().Write("ParedQueSeCierra: a '" + gameObject().name() + "' le falta puntoInicial");
}

void ParedQueSeCierra::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    elPlayerEntro = true;
    StartRoutine("apagarElBoxCollider", apagarElBoxCollider());
}

void ParedQueSeCierra::OnTriggerExit(Collider&) { elPlayerEntro = false; }

Routine ParedQueSeCierra::apagarElBoxCollider() {
    co_await WaitSeconds(tiempoApagarBoxcol);
    if (boxCol) boxCol->setEnabled(false);
}

void ParedQueSeCierra::Update() {
    if (elPlayerEntro) gameObject().Translate({0, -kBajadaUnidadesPorSegundo * world().time().deltaTime, 0});
    // Runs after the slide, so a frame with a dead player ends exactly at the marker and not one
    // step below it.
    RespawndPlataforma();
}

void ParedQueSeCierra::RespawndPlataforma() {
    const PlayerController* player = PlayerController::sharedInstance.get();
    if (!player || !player->muerto) return;
    if (puntoInicial) gameObject().setPosition(puntoInicial->position());
    if (boxCol) boxCol->setEnabled(true);
}

void ParedQueSeCierra::Describe(ClassBuilder<ParedQueSeCierra>& c) {
    c.field("boxCol", &ParedQueSeCierra::boxCol)
        .field("elPlayerEntro", &ParedQueSeCierra::elPlayerEntro)
        .field("tiempoApagarBoxcol", &ParedQueSeCierra::tiempoApagarBoxcol)
        .field("puntoInicial", &ParedQueSeCierra::puntoInicial)
        .op("RespawndPlataforma", &ParedQueSeCierra::RespawndPlataforma);
}

}  // namespace lumbre
