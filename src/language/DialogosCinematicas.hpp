#pragma once
// A caption under a cinematic: shows the speaker and types one sentence of the current language
// letter by letter. The sentence is looked up by its text key when the caption starts.

#include <string>

#include "platform/Component.hpp"
#include "platform/Ref.hpp"
#include "platform/Routine.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Label;

class DialogosCinematicas final : public Component {
public:
    /// Text key of the sentence ("UI_DIALOGO1_INICIO", ...); the default names no row.
    std::string key = " ";
    Ref<Label> personajeTexto;
    Ref<Label> oracionTexto;
    /// The speaker, shown as written.
    std::string oracionActivaDelPersonaje;
    /// The designer's sentence; replaced at start by the table's text for `key` when there is one.
    std::string oracionActivaDelDialogo;
    /// Seconds of game time between two letters.
    float velocidadDeLasLetras = 0.05f;

    /// Types `oracionActivaDelDialogo` into `oracionTexto`, one character per `velocidadDeLasLetras`.
    Routine LetraPorLetraCorrutina();
    /// How long typing the current sentence takes, in seconds of game time.
    float SegundosDeEscritura() const;

    void Start() override;
    static void Describe(ClassBuilder<DialogosCinematicas>& c);
};

}  // namespace lumbre
