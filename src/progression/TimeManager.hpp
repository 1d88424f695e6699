#pragma once
// The reward chest of the level map: it opens once per waiting period on the wall clock. An
// opening counts for daily mission 4 and is stored in the settings store, so the wait survives
// restarts; while locked, the chest's label counts the time left down.

#include <cstdint>

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Animator;
class Button;
class Label;

class TimeManager final : public Component {
public:
    /// The first live chest; later ones stay unpublished.
    static Ref<TimeManager> sharedInstance;

    /// Length of the wait after an opening, in milliseconds.
    float tiempoEsperaEsDe = 5000;
    /// The chest's label, on its own object or a child; taken at start.
    Ref<Label> recompensa_textoPro;
    /// The chest's button, on its own object; taken at start. Interactable = it can be opened.
    Ref<Button> recompensa_Boton;
    /// Local time of the last opening in clock ticks (100 ns since year 1); 0 = never opened.
    std::uint64_t siguienteRecompensaAbierta = 0;
    /// The chest's animation, on its own object; taken at start.
    Ref<Animator> anim;

    /// Whether the wait is over; when it is, the label shows the ready text.
    bool LaRecompensaEstaLista();
    /// Opens the chest (called by its button).
    void RecompensaClick();

    void Awake() override;
    void Start() override;
    void Update() override;
    static void Describe(ClassBuilder<TimeManager>& c);

private:
    /// The wait left in seconds; below 0 once it is over.
    float SegundosRestantes() const;
    void MostrarCuentaAtras(float segundos);
};

}  // namespace lumbre
