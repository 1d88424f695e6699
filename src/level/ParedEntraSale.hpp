#pragma once
// A blinking block: on a fixed cycle it is passable, dark and drawn further back for a while, then
// solid and bright for a while, for as long as `ActivarWhile` holds at the top of a cycle. In the
// last moments of the solid phase it flickers, so a player standing on it sees it is about to go.

#include "platform/Component.hpp"
#include "platform/Ref.hpp"
#include "platform/Routine.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class BoxCollider;
class SpriteRenderer;

class ParedEntraSale final : public Component {
public:
    bool visibleElBloque = false;          // the solid phase
    float tiempoDelBloqueAparece = 2;      // seconds of the passable phase, which ends solid
    float tiempoDelBloqueDesaparece = 2;   // seconds of the solid phase, which ends passable
    Ref<SpriteRenderer> spriteBlock;       // its own, taken at start
    Ref<BoxCollider> boxCol;               // its own, taken at start; on only while solid
    bool ActivarWhile = true;              // the cycle repeats while true
    float tiempoDeEmpezarLaCorutina = 0;   // seconds before the first cycle
    float segundosDeAviso = 0.5f;          // flicker before the solid phase ends (at most half of it)
    bool avisando = false;                 // flickering: still solid, about to turn passable

    /// Whether the flicker shows the warning tint at game time `segundos` (on and off every 0.1 s).
    static bool TonoDeAviso(double segundos);

    void Start() override;
    void Update() override;

    /// Mirrors the phase onto the collision box, the material colour and the sorting order.
    void EntraYSale();
    Routine RutinaBloque();

    static void Describe(ClassBuilder<ParedEntraSale>& c);

private:
    double finDelSolido_ = 0;  // game time the current solid phase ends
};

}  // namespace lumbre
