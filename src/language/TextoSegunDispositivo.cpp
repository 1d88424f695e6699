#include "language/TextoSegunDispositivo.hpp"

#include "language/IdiomaManager.hpp"
#include "platform/GameObject.hpp"
#include "platform/Input.hpp"
#include "platform/Registry.hpp"
#include "platform/Ui.hpp"
#include "platform/World.hpp"

namespace lumbre {

// Shown from a timed routine after the frame's updates, it reads right in its first frame too.
void TextoSegunDispositivo::OnEnable() { Mostrar(); }

// Every frame: the device and the language may change while the prompt is up.
void TextoSegunDispositivo::Update() { Mostrar(); }

void TextoSegunDispositivo::Mostrar() {
    Label* label = GetComponent<Label>();
    if (!label) return;
    const std::string* clave = &claveTactil;
    switch (world().input().lastDevice()) {
        case InputDevice::Keyboard: clave = &claveTeclado; break;
        case InputDevice::Gamepad: clave = &claveMando; break;
        case InputDevice::Touch: break;
    }
    label->text = IdiomaManager::Traducido(*clave, label->text);
}

void TextoSegunDispositivo::Describe(ClassBuilder<TextoSegunDispositivo>& c) {
    c.field("claveTactil", &TextoSegunDispositivo::claveTactil)
        .field("claveTeclado", &TextoSegunDispositivo::claveTeclado)
        .field("claveMando", &TextoSegunDispositivo::claveMando);
}

}  // namespace lumbre
