/*
 * Stages the boss's entrance. `Start` hides the boss and the pickup, and the player's entry starts
 * a routine that holds her, shows both, waits and lets her go. The same entry switches the trigger
 * area off, so the scene is not started again until `ReestablecerPartida` turns the area back on.
 * References that are missing are logged at start and skipped from then on.
 */
#include "enemies/DesafioDeNivel5.hpp"

#include <string>

#include "core/PlayerController.hpp"
#include "platform/Collider.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr float kPresentacionSegundos = 5.0f;  // the heroine is held still while the boss appears
/// Starts before the boss so that the boss's own start waits for its appearance.
constexpr int kOrdenAntesDelJefe = -10;
}  // namespace

void DesafioDeNivel5::Start() {
    const std::string nombre = "DesafioDeNivel5: '" + gameObject().name() + "' ";
    if (!enemigoFinal) world().log().Write(nombre + "no tiene enemigoFinal");
    if (!objetoParaAtacarAlEnemigo) world().log().Write(nombre + "no tiene objetoParaAtacarAlEnemigo");
    if (enemigoFinal) enemigoFinal->SetActive(false);
    if (objetoParaAtacarAlEnemigo) objetoParaAtacarAlEnemigo->SetActive(false);
    boxCol.reset(GetComponent<BoxCollider>());
}

void DesafioDeNivel5::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    StartRoutine("AparicionEnemigo", AparicionEnemigo());
    // With the area off, stepping out and back in during the wait does not start a second run,
    // whose release would come at a different time from the first.
    if (boxCol) boxCol->setEnabled(false);
}

Routine DesafioDeNivel5::AparicionEnemigo() {
    // She is held before the boss is shown, so she cannot move during its appearance.
    if (PlayerController* p = PlayerController::sharedInstance.get()) p->ParalizadoPorEscena();
    if (enemigoFinal) enemigoFinal->SetActive(true);
    if (objetoParaAtacarAlEnemigo) objetoParaAtacarAlEnemigo->SetActive(true);
    co_await WaitSeconds(kPresentacionSegundos);
    // The player is looked up afresh, because a pointer taken before the wait might no longer be
    // valid 5 s later. If there is no player by then, the release is skipped.
    if (PlayerController* p = PlayerController::sharedInstance.get()) p->RetomarMovimintoEnEscena();
}

void DesafioDeNivel5::ReestablecerPartida() {
    const PlayerController* p = PlayerController::sharedInstance.get();
    // With no player, or a living one, the area keeps its state. Only the area is touched here:
    // the boss and the pickup stay as they are.
    if (p && p->muerto && boxCol) boxCol->setEnabled(true);
}

void DesafioDeNivel5::Describe(ClassBuilder<DesafioDeNivel5>& c) {
    c.field("enemigoFinal", &DesafioDeNivel5::enemigoFinal)
        .field("objetoParaAtacarAlEnemigo", &DesafioDeNivel5::objetoParaAtacarAlEnemigo)
        .field("boxCol", &DesafioDeNivel5::boxCol)
        .op("ReestablecerPartida", &DesafioDeNivel5::ReestablecerPartida)
        .order(kOrdenAntesDelJefe);
}

}  // namespace lumbre
