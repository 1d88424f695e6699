#pragma once
// A prompt label that names what this player presses: while shown it takes, in the chosen
// language, the text of the key that fits the device she was played with last (a tap on a touch
// screen, Enter or a click at a desk, the A button of a gamepad).

#include <string>

#include "platform/Component.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class TextoSegunDispositivo final : public Component {
public:
    std::string claveTactil;   // text key for a touch screen
    std::string claveTeclado;  // text key for the keyboard and the mouse
    std::string claveMando;    // text key for a gamepad

    void OnEnable() override;
    void Update() override;
    static void Describe(ClassBuilder<TextoSegunDispositivo>& c);

private:
    /// Puts the text of the key for the device used last on the label.
    void Mostrar();
};

}  // namespace lumbre
