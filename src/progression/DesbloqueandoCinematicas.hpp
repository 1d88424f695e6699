#pragma once
// The cinematics flags: whether the intro has been seen (the intro scene then goes straight on to
// the menu) and whether the final cinematic is unlocked (its button in the videos panel is usable).

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Button;

class DesbloqueandoCinematicas final : public Component {
public:
    /// 1 = the final cinematic is unlocked (settings key "cinematicaFinal").
    int cinematicaFinal = 0;
    /// 1 = the intro has been seen (settings key "Inicio").
    int cinematicaIntro = 0;
    /// The videos panel's button that plays the final cinematic; optional.
    Ref<Button> botonCinematicaFinal;

    /// Marks the intro as seen (1) or not (0) and stores it.
    void YaVioLaIntro(int valor);
    /// Unlocks (1) or locks (0) the final cinematic and stores it.
    void DesbloqueandoCinematica(int valor);

    void Awake() override;
    void Start() override;
    static void Describe(ClassBuilder<DesbloqueandoCinematicas>& c);
};

}  // namespace lumbre
