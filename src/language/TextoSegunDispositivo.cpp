#include "language/TextoSegunDispositivo.hpp"

#include "language/IdiomaManager.hpp"
#include "platform/GameObject.hpp"
#include "platform/Input.hpp"
#include "platform/Registry.hpp"
#include "platform/Ui.hpp"
#include "platform/World.hpp"

namespace lumbre {

// Every frame: the device and the language may change while the prompt is up.
void TextoSegunDispositivo::Update() {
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
