// Cinematic captions: the sentence of the current language (or the designer's own) typed letter
// by letter after the speaker's name, in game time.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "language/DialogosCinematicas.hpp"
#include "language/IdiomaManager.hpp"
#include "language/SeleccionDeIdiomaUI.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ui.hpp"
#include "support/Harness.hpp"
#include "support/ParamNames.hpp"

namespace lumbre::test {
namespace {

/// The language objects with a stored choice, settled for a few frames, then a caption whose
/// labels are its children. The caption starts on the next frame.
struct Subtitulo {
    // The labels are wired up before any frame runs with the caption in place, so a test can still
    // set key, sentence and speed after construction. Without conIdiomas no language objects are
    // created and idIdioma has no effect.
    explicit Subtitulo(int idIdioma, bool conIdiomas = true) {
        if (conIdiomas) {
            GameObject& idiomas = h.Create("Idiomas");
            idiomas.AddComponent<IdiomaManager>().idIdioma = idIdioma;
            idiomas.AddComponent<SeleccionDeIdiomaUI>();
            h.RunFrames(3);
        }
        GameObject& o = h.Create("Toma");
        personaje = &h.Create("Personaje", {}, &o).AddComponent<Label>();
        oracion = &h.Create("Oracion", {}, &o).AddComponent<Label>();
        dialogo = &o.AddComponent<DialogosCinematicas>();
        dialogo->personajeTexto.reset(personaje);
        dialogo->oracionTexto.reset(oracion);
    }

    // The harness holds the scene; the pointers below only refer to components created in it.
    Harness h;
    Label* personaje = nullptr;
    Label* oracion = nullptr;
    DialogosCinematicas* dialogo = nullptr;
};

// A null key leaves the component's default key in place. The designer's sentence differs from the
// expected one only where a table row must replace it.
struct CasoDeOracion {
    const char* name;
    int idIdioma;
    const char* key;
    const char* oracionDelDisenador;
    const char* esperada;
};

void PrintTo(const CasoDeOracion& c, std::ostream* os) { *os << c.name << " (idIdioma " << c.idIdioma << ")"; }

class DialogosCinematicasOraciones : public ::testing::TestWithParam<CasoDeOracion> {};

TEST_P(DialogosCinematicasOraciones, TypesTheSentenceAfterOneSpaceUnderTheSpeaker) {
    const CasoDeOracion& caso = GetParam();
    Subtitulo s(caso.idIdioma);
    if (caso.key) s.dialogo->key = caso.key;
    s.dialogo->oracionActivaDelPersonaje = "Chispa";
    // The sentence is set before the first frame because the caption settles its text when it
    // starts: after that frame this same field holds the table's sentence, or still the designer's
    // if the key gave none.
    s.dialogo->oracionActivaDelDialogo = caso.oracionDelDisenador;
    s.h.RunFrames(1);
    EXPECT_EQ(s.personaje->text, "Chispa");
    EXPECT_EQ(s.dialogo->oracionActivaDelDialogo, caso.esperada);
    // The typing time is asked for after the first frame, once the final sentence is known, since
    // it depends on that sentence's length. The extra 0.1 seconds keeps the last letter off the
    // edge of the wait.
    s.h.RunSeconds(s.dialogo->SegundosDeEscritura() + 0.1);
    EXPECT_EQ(s.oracion->text, std::string(" ") + caso.esperada);
}

// The ending row also shows that a line break in the table reaches the label unchanged. The names
// are phrases, and CamelName makes test names of them because googletest accepts no spaces there.
INSTANTIATE_TEST_SUITE_P(
    Claves, DialogosCinematicasOraciones,
    ::testing::Values(
        CasoDeOracion{"default key keeps the designers sentence", 2, nullptr, "Hola, Lumi.", "Hola, Lumi."},
        CasoDeOracion{"Spanish row", 1, "UI_DIALOGO4_INICIO", "propia",
                      "¡Lumi, despierta! El valle se ha quedado a oscuras."},
        CasoDeOracion{"English row", 2, "UI_DIALOGO4_INICIO", "propia", "Lumi, wake up! The valley has gone dark."},
        CasoDeOracion{"English ending row", 2, "UI_DIALOGO13_FINAL", "propia", "And so this story ends...\nfor now."},
        CasoDeOracion{"unknown key keeps the designers sentence", 2, "UI_NO_EXISTE", "Texto propio", "Texto propio"}),
    [](const auto& info) { return CamelName(info.param.name); });

TEST(DialogosCinematicas, TypesOneWholeCharacterPerStepInGameTime) {
    Subtitulo s(1);
    s.dialogo->oracionActivaDelDialogo = "¿Año?";  // five letters, seven bytes
    s.dialogo->velocidadDeLasLetras = 0.1f;
    s.h.RunFrames(1);
    // Five letters at 0.1 seconds each give 0.5; counting the seven bytes would give 0.7.
    EXPECT_FLOAT_EQ(s.dialogo->SegundosDeEscritura(), 0.5f);
    // The first letter is there from the first frame, without waiting a step.
    EXPECT_EQ(s.oracion->text, " ¿");
    // In 0.25 seconds the steps at 0.1 and 0.2 fall due, adding "A" and "ñ". The "ñ" takes two
    // bytes but must arrive whole.
    s.h.RunSeconds(0.25);
    EXPECT_EQ(s.oracion->text, " ¿Añ");
    // Paused, the caption stands still.
    s.h.engine().setTimeScale(0);
    s.h.RunSeconds(1.0);
    EXPECT_EQ(s.oracion->text, " ¿Añ");
    s.h.engine().setTimeScale(1);
    // About 0.55 seconds of game time have now passed, beyond the last letter's step at 0.4. Had
    // the paused second counted, the text would have been complete before this.
    s.h.RunSeconds(0.3);
    EXPECT_EQ(s.oracion->text, " ¿Año?");
    // More time after the end must add nothing to the text.
    s.h.RunSeconds(1.0);
    EXPECT_EQ(s.oracion->text, " ¿Año?");
}

TEST(DialogosCinematicas, ALaterLanguageChangeDoesNotRetypeTheCaption) {
    Subtitulo s(1);
    s.dialogo->key = "UI_DIALOGO5_INICIO";
    s.h.RunSeconds(4.0);
    const std::string escrita = s.oracion->text;
    EXPECT_EQ(escrita, " ¿Qué ha pasado? No veo ni una sola luz...");
    // Choosing the id and then activating the change is a full language switch, made once the
    // Spanish sentence is complete. The caption must not look its key up again.
    SeleccionDeIdiomaUI::sharedinstance->SeleccionarIdIdioma(2);
    SeleccionDeIdiomaUI::sharedinstance->ActivarCambioIdioma(true);
    s.h.RunSeconds(1.0);
    EXPECT_EQ(s.oracion->text, escrita);
}

// The key is one that needs the tables, so with no manager present the caption has to fall back on
// its own sentence.
TEST(DialogosCinematicas, WithoutALanguageManagerTheDesignersSentenceIsTypedAndReported) {
    Subtitulo s(0, false);
    s.dialogo->key = "UI_DIALOGO1_INICIO";
    s.dialogo->oracionActivaDelDialogo = "Propia";
    s.h.RunSeconds(1.0);
    EXPECT_EQ(s.oracion->text, " Propia");
    EXPECT_TRUE(s.h.log().Contains("DialogosCinematicas: no hay un IdiomaManager en la escena para 'Toma'"));
}

// Built without Subtitulo, which would wire both labels. Both messages are expected, so the first
// missing label must not keep the second from being reported.
TEST(DialogosCinematicas, MissingLabelsAreReportedAndNothingElseHappens) {
    Harness h;
    GameObject& o = h.Create("TomaSinTextos");
    auto& dialogo = o.AddComponent<DialogosCinematicas>();
    dialogo.oracionActivaDelDialogo = "Nada";
    h.RunSeconds(1.0);
    EXPECT_TRUE(h.log().Contains("DialogosCinematicas: 'TomaSinTextos' no tiene personajeTexto"));
    EXPECT_TRUE(h.log().Contains("DialogosCinematicas: 'TomaSinTextos' no tiene oracionTexto"));
}

}  // namespace
}  // namespace lumbre::test
