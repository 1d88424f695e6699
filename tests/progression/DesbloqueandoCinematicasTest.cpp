// The cinematics flags: the intro scene goes straight on to the menu once the intro has been seen,
// the final cinematic's button follows the stored unlock, and both flags are stored.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/EscenasEnCodigo.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ui.hpp"
#include "progression/DesbloqueandoCinematicas.hpp"
#include "support/Harness.hpp"
#include "support/ParamNames.hpp"

namespace lumbre::test {
namespace {

/// "CinematicaInicio" and "Menu", each with a flags object "Cinematicas"; the menu's also holds
/// the final cinematic's button "BotonFinal", interactable as `botonDeEscena`.
std::unique_ptr<EscenasEnCodigo> Escenas(bool botonDeEscena = false) {
    auto escenas = std::make_unique<EscenasEnCodigo>();
    escenas->Add("CinematicaInicio", [](engine::Engine& e) {
        GameObject& o = e.NewObject("Cinematicas", nullptr);
        o.AddComponent<DesbloqueandoCinematicas>();
        return std::vector<GameObject*>{&o};
    });
    escenas->Add("Menu", [botonDeEscena](engine::Engine& e) {
        GameObject& b = e.NewObject("BotonFinal", nullptr);
        auto& boton = b.AddComponent<Button>();
        boton.interactable = botonDeEscena;
        GameObject& o = e.NewObject("Cinematicas", nullptr);
        o.AddComponent<DesbloqueandoCinematicas>().botonCinematicaFinal.reset(&boton);
        return std::vector<GameObject*>{&b, &o};
    });
    return escenas;
}

DesbloqueandoCinematicas& Banderas(Harness& h) {
    return *h.engine().Find("Cinematicas")->GetComponent<DesbloqueandoCinematicas>();
}

TEST(DesbloqueandoCinematicas, TheFirstIntroPlaysAndOnceSeenALaterLoadGoesStraightToTheMenu) {
    Harness h;
    h.engine().setSceneSource(Escenas());
    ASSERT_TRUE(h.LoadScene("CinematicaInicio"));
    h.RunSeconds(1.0);
    EXPECT_EQ(h.engine().activeSceneName(), "CinematicaInicio");
    EXPECT_EQ(Banderas(h).cinematicaIntro, 0);

    Banderas(h).YaVioLaIntro(1);
    EXPECT_EQ(h.settings().GetInt("Inicio", 0), 1);
    EXPECT_EQ(h.engine().activeSceneName(), "CinematicaInicio");  // it moves on only at a start

    ASSERT_TRUE(h.LoadScene("CinematicaInicio"));
    EXPECT_EQ(Banderas(h).cinematicaIntro, 1);
    h.RunFrames(1);
    EXPECT_EQ(h.engine().activeSceneName(), "Menu");
}

TEST(DesbloqueandoCinematicas, InTheMenusPanelASeenIntroLoadsNothing) {
    Harness h;
    h.engine().setSceneSource(Escenas());
    h.settings().SetInt("Inicio", 1);
    ASSERT_TRUE(h.LoadScene("Menu"));
    h.RunFrames(3);
    EXPECT_EQ(h.engine().activeSceneName(), "Menu");
    // Setting it back to 0 lets the intro play again.
    Banderas(h).YaVioLaIntro(0);
    ASSERT_TRUE(h.LoadScene("CinematicaInicio"));
    h.RunFrames(3);
    EXPECT_EQ(h.engine().activeSceneName(), "CinematicaInicio");
}

struct CasoDeBoton {
    const char* name;
    std::optional<int> guardado;  // "cinematicaFinal" in the settings store, or absent
    bool botonDeEscena;
    int cinematicaFinal;
    bool interactable;
};

void PrintTo(const CasoDeBoton& c, std::ostream* os) { *os << c.name; }

class DesbloqueandoCinematicasBoton : public ::testing::TestWithParam<CasoDeBoton> {};

TEST_P(DesbloqueandoCinematicasBoton, TheFinalButtonFollowsTheStoredUnlockAtStart) {
    const CasoDeBoton& c = GetParam();
    Harness h;
    h.engine().setSceneSource(Escenas(c.botonDeEscena));
    if (c.guardado) h.settings().SetInt("cinematicaFinal", *c.guardado);
    ASSERT_TRUE(h.LoadScene("Menu"));
    h.RunFrames(1);
    EXPECT_EQ(Banderas(h).cinematicaFinal, c.cinematicaFinal);
    EXPECT_EQ(h.engine().Find("BotonFinal")->GetComponent<Button>()->interactable, c.interactable);
}

INSTANTIATE_TEST_SUITE_P(
    Guardados, DesbloqueandoCinematicasBoton,
    ::testing::Values(CasoDeBoton{"nothing stored locks it", std::nullopt, true, 0, false},
                      CasoDeBoton{"stored 0 locks it", 0, true, 0, false},
                      CasoDeBoton{"stored 1 unlocks it", 1, false, 1, true},
                      CasoDeBoton{"another value leaves the scene's state", 5, true, 5, true},
                      CasoDeBoton{"another value leaves it locked", 5, false, 5, false}),
    [](const auto& info) { return CamelName(info.param.name); });

TEST(DesbloqueandoCinematicas, UnlockingTheFinalLogsAndStoresTheValue) {
    Harness h;
    auto& banderas = h.Create("Cinematicas").AddComponent<DesbloqueandoCinematicas>();
    h.RunFrames(1);
    banderas.DesbloqueandoCinematica(1);
    EXPECT_EQ(banderas.cinematicaFinal, 1);
    EXPECT_TRUE(h.log().Contains("Se cambio a : 1"));
    EXPECT_EQ(h.settings().GetInt("cinematicaFinal", 0), 1);
}

// --- the shipped menu's videos panel -----------------------------------------------------------------

Button& Boton(Harness& h, const std::string& nombre) { return *h.engine().Find(nombre)->GetComponent<Button>(); }

TEST(DesbloqueandoCinematicas, TheMenusFinalButtonOpensTheEndingOnceUnlocked) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("Menu"));
    h.RunFrames(1);
    EXPECT_FALSE(Boton(h, "BotonFinal").interactable);

    h.settings().SetInt("cinematicaFinal", 1);
    ASSERT_TRUE(h.LoadScene("Menu"));
    h.RunFrames(1);
    ASSERT_TRUE(Boton(h, "BotonFinal").interactable);
    Boton(h, "BotonFinal").Press();
    h.RunFrames(1);
    EXPECT_EQ(h.engine().activeSceneName(), "CinematicaFinal");
}

TEST(DesbloqueandoCinematicas, TheMenusIntroButtonReplaysASeenIntro) {
    Harness h;
    h.settings().SetInt("Inicio", 1);
    ASSERT_TRUE(h.LoadScene("Menu"));
    h.RunFrames(1);
    Boton(h, "BotonIntro").Press();
    EXPECT_EQ(h.settings().GetInt("Inicio", 1), 0);
    h.RunSeconds(2.0);
    EXPECT_EQ(h.engine().activeSceneName(), "CinematicaInicio");
}

TEST(DesbloqueandoCinematicas, TheCreditsOpenFromTheMenuAndGoBack) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("Menu"));
    h.RunFrames(1);
    Boton(h, "BotonCreditos").Press();
    h.RunFrames(2);
    ASSERT_EQ(h.engine().activeSceneName(), "Creditos");
    Boton(h, "BotonVolver").Press();
    h.RunFrames(1);
    EXPECT_EQ(h.engine().activeSceneName(), "Menu");
}

}  // namespace
}  // namespace lumbre::test
