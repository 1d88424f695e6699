#pragma once
// A control hint over an area of a level: while the heroine is inside, the HUD's hint label
// (empty otherwise) shows its text, in the chosen language, with "{H}", "{A}" and "{B}" naming the
// run, jump and action controls of the device she was played with last (keyboard keys as the
// player bound them, gamepad or touch). A hint waits while a conversation or the game-over screen
// is up, and a hint about the hearts can stop showing once she holds enough of them.

#include <string>

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Collider;
class Label;

class PistaDeControl final : public Component {
public:
    std::string clave;   // the text's key in the text tables
    Ref<Label> etiqueta; // the HUD label; found by its name "PistaText" when not given
    int corazonesParaCallar = 0;  // with this many hearts or more the hint no longer shows; 0 = always

    void Start() override;
    /// Follows a change of device while she is inside.
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static void Describe(ClassBuilder<PistaDeControl>& c);

private:
    std::string Texto() const;
    bool Vigente() const;
    void Mostrar();
    bool dentro_ = false;
};

}  // namespace lumbre
