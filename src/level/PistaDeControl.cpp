#include "level/PistaDeControl.hpp"

#include "language/IdiomaManager.hpp"
#include "language/TextoConMarcas.hpp"
#include "platform/Collider.hpp"
#include "platform/GameObject.hpp"
#include "platform/Input.hpp"
#include "platform/Registry.hpp"
#include "platform/Ui.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr const char* kTagPlayer = "Player";
constexpr const char* kEtiquetaDelHud = "PistaText";
}  // namespace

void PistaDeControl::Start() {
    if (etiqueta) return;
    if (GameObject* o = world().Find(kEtiquetaDelHud)) etiqueta.reset(o->GetComponent<Label>());
}

std::string PistaDeControl::Texto() const {
    const InputDevice device = world().input().lastDevice();
    std::string texto = IdiomaManager::Traducido(clave, clave);
    texto = ReemplazarMarca(texto, "{H}", ControlName("Horizontal", device));
    texto = ReemplazarMarca(texto, "{A}", ControlName("A_Button", device));
    return ReemplazarMarca(texto, "{B}", ControlName("B_Button", device));
}

void PistaDeControl::Update() {
    if (dentro_ && etiqueta) etiqueta->text = Texto();
}

void PistaDeControl::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(kTagPlayer) || !etiqueta) return;
    dentro_ = true;
    etiqueta->text = Texto();
}

void PistaDeControl::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag(kTagPlayer) || !etiqueta || !dentro_) return;
    dentro_ = false;
    if (etiqueta->text == Texto()) etiqueta->text.clear();
}

void PistaDeControl::Describe(ClassBuilder<PistaDeControl>& c) {
    c.field("clave", &PistaDeControl::clave).field("etiqueta", &PistaDeControl::etiqueta);
}

}  // namespace lumbre
