/*
 * The trigger callbacks keep `dentro_`, and while it is set each frame builds the text again and
 * either writes it or withdraws it. Others may write to the same label, so the hint clears it only
 * when it still holds exactly this hint's text.
 */
#include "level/PistaDeControl.hpp"

#include "core/GameMaster.hpp"
#include "core/PlayerController.hpp"
#include "language/DialogoManager.hpp"
#include "language/IdiomaManager.hpp"
#include "language/TextoConControles.hpp"
#include "platform/Collider.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/Services.hpp"
#include "platform/Ui.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr const char* kTagPlayer = "Player";
constexpr const char* kEtiquetaDelHud = "PistaText";
}  // namespace

void PistaDeControl::Start() {
    // A label already assigned wins over the search by name. If neither yields one, the callbacks
    // return early and the hint stays silent.
    if (etiqueta) return;
    if (GameObject* o = world().Find(kEtiquetaDelHud)) etiqueta.reset(o->GetComponent<Label>());
}

std::string PistaDeControl::Texto() const { return ConControlesActuales(IdiomaManager::Traducido(clave, clave), world()); }

// A hint waits while a conversation's panel or the game-over screen is up, and one about the
// hearts goes once she has them.
bool PistaDeControl::Vigente() const {
    const DialogoManager* dialogo = DialogoManager::sharedInstance.get();
    if (dialogo && dialogo->dialogoPanel && dialogo->dialogoPanel->activeInHierarchy()) return false;
    const GameMaster* master = GameMaster::sharedInstance.get();
    if (master && master->gameOverCanvas && master->gameOverCanvas->activeInHierarchy()) return false;
    const PlayerController* player = PlayerController::sharedInstance.get();
    // With a limit of 3 the hint shows at 2 hearts and stops at 3. A limit of zero or less
    // switches this test off, and a missing player counts as not having enough.
    return corazonesParaCallar <= 0 || !player || player->numeroDeCorazones < corazonesParaCallar;
}

// Shows the hint while it applies; once it no longer does, takes its own text off the label.
void PistaDeControl::Mostrar() {
    // Built before the test because both branches need it, one to write and the other to recognise
    // its own text.
    const std::string texto = Texto();
    if (Vigente()) {
        etiqueta->text = texto;
    } else if (etiqueta->text == texto) {
        etiqueta->text.clear();
    }
}

void PistaDeControl::Update() {
    // The label is tested again here because `Mostrar` uses it without a check.
    if (dentro_ && etiqueta) Mostrar();
}

void PistaDeControl::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(kTagPlayer) || !etiqueta) return;
    dentro_ = true;
    Mostrar();
}

void PistaDeControl::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag(kTagPlayer) || !etiqueta || !dentro_) return;
    dentro_ = false;
    // If another hint has written to the label meanwhile, the texts differ and that one stays.
    if (etiqueta->text == Texto()) etiqueta->text.clear();
}

void PistaDeControl::Describe(ClassBuilder<PistaDeControl>& c) {
    c.field("clave", &PistaDeControl::clave)
        .field("etiqueta", &PistaDeControl::etiqueta)
        .field("corazonesParaCallar", &PistaDeControl::corazonesParaCallar);
}

}  // namespace lumbre
