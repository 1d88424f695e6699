#pragma once
// A glow that pulses its transparency between 0.12 and 0.4 while the heroine is within a square
// of half-side 10 units around it; leaving the square freezes the pulse where it was.

#include "platform/Component.hpp"
#include "platform/Ref.hpp"
#include "platform/Routine.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class SpriteRenderer;

class Resplandor final : public Component {
public:
    Ref<SpriteRenderer> spriteResplandor;  // own sprite, taken at start; its material alpha pulses
    float velocidadDeResplandor = 0.005f;  // alpha change per step of the pulse
    bool encendido = true;                 // the heroine is within range; false from start

    void Start() override;
    void Update() override;

    /// The range test: in range switches the pulse on, out of range stops every run at once.
    void MetodoEncendidoYApagado();
    /// One pulse run: 0.12 up to 0.4 and back down, over and over while in range.
    Routine CorutinaResplandor();

    static void Describe(ClassBuilder<Resplandor>& c);

private:
    void PonerAlfa(float alfa);
    bool pulsoVivo_ = false;  // one run at a time carries the pulse
};

}  // namespace lumbre
