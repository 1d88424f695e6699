#pragma once
// The first-run language scene: shown until the player has confirmed a language once, then
// passed straight on to the next scene of the order at its first frame tick.

#include "platform/Component.hpp"
#include "platform/Routine.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class EscenaIdiomaCambio final : public Component {
public:
    /// 1 once a language choice has been confirmed (settings key "Cambio").
    int vioEscenaIdioma = 0;

    /// The confirm button: starts EliminandoEscenaIdiomaCorrituina.
    void EliminandoEscenaIdioma();
    /// Marks the choice as confirmed, then moves on to the intro cinematic.
    Routine EliminandoEscenaIdiomaCorrituina();

    void Awake() override;
    void Start() override;
    void Update() override;
    static void Describe(ClassBuilder<EscenaIdiomaCambio>& c);
};

}  // namespace lumbre
