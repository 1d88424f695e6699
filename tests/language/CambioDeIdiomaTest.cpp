// The language manager, the language buttons' component and the localized labels working
// together: the stored choice at wake, the first two seconds, live switching and its absence.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "language/PantallaDeIdiomas.hpp"
#include "support/ParamNames.hpp"

namespace lumbre::test {
namespace {

using Idioma = IdiomaManager::Idioma;

// The harness is a member, so it exists before the constructor body hands it the scene source.
// Loading is left to each test, which can store a language first.
struct Fixture {
    explicit Fixture(Idiomas valores = {}) { h.engine().setSceneSource(DosPantallas(valores)); }
    Harness h;
};

TEST(CambioDeIdioma, TheManagerWakesInTheStoredLanguageAndTheLabelsFollow) {
    Fixture f;
    // Must be stored before the scene loads, since the manager reads it as it wakes.
    f.h.settings().SetInt("idIdioma", 2);
    ASSERT_TRUE(f.h.LoadScene("Pantalla"));
    EXPECT_EQ(Manager().idIdioma, 2);
    // The table is English from the wake, before the selection's start and the first tick.
    EXPECT_EQ(Manager().idiomaActual, Idioma::eng);
    EXPECT_EQ(Manager().ObteniendoTextosDic("UI_PAUSA", "-"), "PAUSE");
    EXPECT_FALSE(f.h.log().DebugContains("Esta en español"));
    // The label still shows the text written in the scene. Its translation arrives with the first
    // frame, although the table is already English.
    EXPECT_EQ(TextoDe(f.h, "Jugar"), "Jugar");
    f.h.RunFrames(1);
    EXPECT_EQ(Manager().idiomaActual, Idioma::eng);
    EXPECT_TRUE(f.h.log().DebugContains("Esta en ingles"));
    EXPECT_EQ(TextoDe(f.h, "Jugar"), "PLAY");
}

// A stored code, the language the scene itself is set to, and the language that must win. Codes
// other than 1 and 2 leave the scene's choice alone.
struct Codigo {
    const char* name;
    int guardado;
    Idioma deLaEscena;
    Idioma resultado;
};

void PrintTo(const Codigo& c, std::ostream* os) {
    *os << "stored " << c.guardado << ", scene language " << static_cast<int>(c.deLaEscena);
}

class CambioDeIdiomaCodigo : public ::testing::TestWithParam<Codigo> {};

TEST_P(CambioDeIdiomaCodigo, OnlyOneAndTwoChooseALanguage) {
    const Codigo c = GetParam();
    Fixture f(Idiomas{0, c.deLaEscena, false});
    // Stored even when the code is 0, so that row covers a saved 0 and not a missing key.
    f.h.settings().SetInt("idIdioma", c.guardado);
    ASSERT_TRUE(f.h.LoadScene("Pantalla"));
    f.h.RunFrames(2);
    EXPECT_EQ(Manager().idiomaActual, c.resultado);
    EXPECT_EQ(Manager().ObteniendoTextosDic("UI_PAUSA", "-"), c.resultado == Idioma::eng ? "PAUSE" : "PAUSA");
}

// The rows for 1 and 2 start from a scene in the opposite language, so the expected result can
// only come from the stored code. The other rows expect the scene's language back, tried with both
// languages.
INSTANTIATE_TEST_SUITE_P(Codigos, CambioDeIdiomaCodigo,
                         ::testing::Values(Codigo{"OneIsSpanish", 1, Idioma::eng, Idioma::esp},
                                           Codigo{"TwoIsEnglish", 2, Idioma::esp, Idioma::eng},
                                           Codigo{"NoChoiceKeepsEnglishScene", 0, Idioma::eng, Idioma::eng},
                                           Codigo{"ThreeKeepsSpanishScene", 3, Idioma::esp, Idioma::esp},
                                           Codigo{"MinusOneKeepsEnglishScene", -1, Idioma::eng, Idioma::eng}),
                         [](const auto& info) { return std::string(info.param.name); });

/// What brings a choice made with live switching off to labels that have already woken.
struct Salida {
    const char* name;
    std::function<void(Fixture&)> hacer;
};

void PrintTo(const Salida& s, std::ostream* os) { *os << s.name; }

class CambioDeIdiomaSinCambioEnVivo : public ::testing::TestWithParam<Salida> {};

TEST_P(CambioDeIdiomaSinCambioEnVivo, AChoiceAfterTwoSecondsWaitsForLiveSwitchingOrTheNextScene) {
    Fixture f;
    ASSERT_TRUE(f.h.LoadScene("Pantalla"));
    // Half a second past the two seconds in which the table still follows a choice by itself.
    f.h.RunSeconds(2.5);
    Seleccion().SeleccionarIdIdioma(2);
    f.h.RunFrames(5);
    EXPECT_EQ(f.h.settings().GetInt("idIdioma", 0), 2);
    // The chosen language and the table part ways here: the manager already says English while its
    // texts are still Spanish. Code that needs the visible language cannot rely on this field
    // alone.
    EXPECT_EQ(Manager().idiomaActual, Idioma::eng);
    EXPECT_EQ(Manager().ObteniendoTextosDic("UI_JUGAR_BOTON", "-"), "JUGAR");
    EXPECT_EQ(TextoDe(f.h, "Jugar"), "JUGAR");

    // From here each case supplies its own way out. One turns live switching on in the same scene;
    // the other loads a scene whose manager wakes with the stored 2.
    GetParam().hacer(f);
    EXPECT_EQ(TextoDe(f.h, "Jugar"), "PLAY");
}

INSTANTIATE_TEST_SUITE_P(Salidas, CambioDeIdiomaSinCambioEnVivo,
                         ::testing::Values(Salida{"LiveSwitchingTurnedOn",
                                                  [](Fixture& f) {
                                                      Seleccion().ActivarCambioIdioma(true);
                                                      f.h.RunFrames(2);
                                                  }},
                                           Salida{"NextScene",
                                                  [](Fixture& f) {
                                                      ASSERT_TRUE(f.h.LoadScene("Otra"));
                                                      f.h.RunFrames(1);
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CambioDeIdioma, WithinTheFirstTwoSecondsTheTableFollowsButWokenLabelsDoNot) {
    Fixture f;
    ASSERT_TRUE(f.h.LoadScene("Pantalla"));
    // Inside the two seconds, so the table turns English without live switching. The label took
    // its Spanish text when it woke and does not ask again.
    f.h.RunSeconds(1.0);
    Seleccion().SeleccionarIdIdioma(2);
    f.h.RunFrames(2);
    EXPECT_EQ(Manager().ObteniendoTextosDic("UI_JUGAR_BOTON", "-"), "PLAY");
    EXPECT_EQ(TextoDe(f.h, "Jugar"), "JUGAR");
}

TEST(CambioDeIdioma, WithLiveSwitchingEveryButtonPressChangesTheScreenWithinTwoFrames) {
    Fixture f(Idiomas{0, Idioma::esp, true});
    ASSERT_TRUE(f.h.LoadScene("Pantalla"));
    f.h.RunSeconds(3.0);
    // The scene starts in Spanish and the codes go 2, 1, 2, so every step has to change the text
    // on screen and none can pass on what the step before left. The final 2 is also what the next
    // scene must begin with.
    for (const auto& [codigo, texto] : {std::pair{2, "PLAY"}, std::pair{1, "JUGAR"}, std::pair{2, "PLAY"}}) {
        Seleccion().SeleccionarIdIdioma(codigo);
        f.h.RunFrames(2);
        EXPECT_EQ(TextoDe(f.h, "Jugar"), texto) << "after choosing " << codigo;
        EXPECT_EQ(f.h.settings().GetInt("idIdioma", 0), codigo);
    }
    // The next start of the game (a manager waking again) begins in the stored language.
    ASSERT_TRUE(f.h.LoadScene("Otra"));
    f.h.RunFrames(1);
    EXPECT_EQ(TextoDe(f.h, "Jugar"), "PLAY");
}

// With live switching on the table follows every frame tick; with the game paused that must not
// leave one more waiting call per frame.
TEST(CambioDeIdioma, LiveSwitchingWhilePausedLeavesOneWaitingCallNotOnePerFrame) {
    Fixture f(Idiomas{0, Idioma::esp, true});
    ASSERT_TRUE(f.h.LoadScene("Pantalla"));
    f.h.RunSeconds(3.0);
    f.h.engine().setTimeScale(0);
    // Counted after the pause began. The minute that follows runs thousands of frames, so one
    // extra call per frame would far exceed the single one allowed.
    const std::size_t antes = f.h.engine().scheduler().pendingCalls();
    f.h.RunSeconds(60.0);
    EXPECT_LE(f.h.engine().scheduler().pendingCalls(), antes + 1);
    f.h.engine().setTimeScale(1);
    // With time running again, the one waiting call must still do its work: a fix that simply
    // dropped calls during the pause would fail here.
    Seleccion().SeleccionarIdIdioma(2);
    f.h.RunFrames(2);
    EXPECT_EQ(TextoDe(f.h, "Jugar"), "PLAY");
}

TEST(CambioDeIdioma, TheFirstLiveManagerAndSelectionStayRegistered) {
    Harness h;
    auto escenas = std::make_unique<EscenasEnCodigo>();
    escenas->Add("Doble", [](engine::Engine& e) {
        GameObject& primero = ObjetoIdiomas(e, Idiomas{});
        GameObject& segundo = ObjetoIdiomas(e, Idiomas{});
        // Both objects come from the same helper, so the second is renamed to let the search for
        // "Idiomas" find the first without doubt.
        segundo.setName("OtrosIdiomas");
        return std::vector<GameObject*>{&primero, &segundo};
    });
    h.engine().setSceneSource(std::move(escenas));
    ASSERT_TRUE(h.LoadScene("Doble"));
    GameObject* primero = h.engine().Find("Idiomas");
    EXPECT_EQ(IdiomaManager::sharedinstance.get(), primero->GetComponent<IdiomaManager>());
    EXPECT_EQ(SeleccionDeIdiomaUI::sharedinstance.get(), primero->GetComponent<SeleccionDeIdiomaUI>());
    EXPECT_TRUE(IdiomaManager::iniciandoTextos());

    h.engine().Destroy(*primero);
    // Removal takes effect at the end of the frame, so one has to run first. Afterwards the shared
    // pointers are empty: the second object does not step in for the first.
    h.RunFrames(1);
    EXPECT_FALSE(IdiomaManager::sharedinstance);
    EXPECT_FALSE(IdiomaManager::iniciandoTextos());
}

}  // namespace
}  // namespace lumbre::test
