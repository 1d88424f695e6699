#include "level/Aparicion.hpp"

#include "core/PlayerController.hpp"
#include "level/EspejoController.hpp"
#include "platform/Collider.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr int kCorazonesDelNivel = 5;
constexpr float kSegundosHastaAparecer = 3.0f;
constexpr float kPasoAlfa = 0.05f;
constexpr float kSegundosPorPaso = 0.05f;

bool TieneTodosLosCorazones() {
    const PlayerController* p = PlayerController::sharedInstance.get();
    return p && p->numeroDeCorazones >= kCorazonesDelNivel;
}
}  // namespace

void Aparicion::Start() {
    bx.reset(GetComponentInChildren<BoxCollider>());
    spriteEspejo.reset(GetComponentInChildren<SpriteRenderer>());
    ec.reset(GetComponentInChildren<EspejoController>());
    if (!bx || !spriteEspejo || !ec)
        world().log().Write("Aparicion " + gameObject().name() +
                            ": le falta un EspejoController, una caja o un sprite en el objeto o sus hijos");
    ActivarEspejo(false);
    PonerAlfa(0);
}

void Aparicion::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (!TieneTodosLosCorazones()) {
        StartRoutine("CorutinaAparicionEspejo", CorutinaAparicionEspejo());
        return;
    }
    StopRoutines("CorutinaAparicionEspejo");
    ActivarEspejo(false);
}

void Aparicion::OnTriggerStay(Collider& other) {
    if (other.gameObject().CompareTag("Player") && TieneTodosLosCorazones()) ActivarEspejo(false);
}

Routine Aparicion::CorutinaAparicionEspejo() {
    co_await WaitSeconds(kSegundosHastaAparecer);
    ActivarEspejo(true);
    // Single precision: the twentieth value lands just above 1, so the fade stops at 0.95.
    for (float alfa = kPasoAlfa; alfa <= 1.0f; alfa += kPasoAlfa) {
        PonerAlfa(alfa);
        co_await WaitSeconds(kSegundosPorPaso);
    }
}

void Aparicion::ActivarEspejo(bool activo) {
    // The box goes off while the mirror still listens, so a heroine in front of it is seen leaving
    // (its sparkles stop) rather than left standing there in the mirror's memory.
    if (bx && !activo) bx->setEnabled(false);
    if (ec) ec->setEnabled(activo);
    if (bx && activo) bx->setEnabled(true);
}

void Aparicion::PonerAlfa(float alfa) {
    if (spriteEspejo) spriteEspejo->materialColor.a = alfa;
}

void Aparicion::Describe(ClassBuilder<Aparicion>& c) {
    c.field("elegirObjeto", &Aparicion::elegirObjeto)
        .field("spriteEspejo", &Aparicion::spriteEspejo)
        .field("ec", &Aparicion::ec)
        .field("bx", &Aparicion::bx);
}

}  // namespace lumbre
