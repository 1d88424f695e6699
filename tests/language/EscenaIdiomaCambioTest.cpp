// The first-run language scene: shown until a choice is confirmed, then passed at its first
// frame tick; confirming stores "Cambio" and moves on to the next scene of the order.

#include <gtest/gtest.h>

#include <ostream>

#include "language/PantallaDeIdiomas.hpp"

namespace lumbre::test {
namespace {

/// The order: the language scene (language objects, a label and the first-run component), then
/// `siguiente`, then a third scene.
void Orden(Harness& h, const std::string& siguiente) {
    auto escenas = std::make_unique<EscenasEnCodigo>();
    escenas->Add("Idioma", [](engine::Engine& e) {
        GameObject& escena = e.NewObject("EscenaIdioma", nullptr);
        escena.AddComponent<EscenaIdiomaCambio>();
        return std::vector<GameObject*>{&ObjetoIdiomas(e, Idiomas{}), &escena,
                                        &Etiqueta(e, "Jugar", "UI_JUGAR_BOTON", "Jugar")};
    });
    escenas->Add(siguiente, [](engine::Engine& e) { return std::vector<GameObject*>{&ObjetoIdiomas(e, Idiomas{})}; });
    escenas->Add("Tercera", [](engine::Engine&) { return std::vector<GameObject*>{}; });
    h.engine().setSceneSource(std::move(escenas));
}

EscenaIdiomaCambio& Escena(Harness& h) { return *h.engine().Find("EscenaIdioma")->GetComponent<EscenaIdiomaCambio>(); }

TEST(EscenaIdiomaCambio, AConfirmedChoiceIsPassedAtTheFirstFrameTick) {
    Harness h;
    Orden(h, "Menu");
    h.settings().SetInt("Cambio", 1);
    ASSERT_TRUE(h.LoadScene("Idioma"));
    EXPECT_EQ(Escena(h).vioEscenaIdioma, 1);
    h.RunFrames(1);
    EXPECT_EQ(h.engine().activeSceneName(), "Menu");
}

TEST(EscenaIdiomaCambio, TheFirstRunStaysWithLiveSwitchingOn) {
    Harness h;
    Orden(h, "Menu");
    ASSERT_TRUE(h.LoadScene("Idioma"));
    h.RunSeconds(5.0);
    EXPECT_EQ(h.engine().activeSceneName(), "Idioma");
    EXPECT_EQ(Escena(h).vioEscenaIdioma, 0);
    EXPECT_TRUE(Seleccion().sePuedeCambiarIdioma);
    // Long after the manager's first two seconds, a language button still changes the screen.
    Seleccion().SeleccionarIdIdioma(2);
    h.RunFrames(2);
    EXPECT_EQ(TextoDe(h, "Jugar"), "PLAY");
}

class EscenaIdiomaCambioConfirmar : public ::testing::TestWithParam<const char*> {};

TEST_P(EscenaIdiomaCambioConfirmar, ConfirmingStoresTheChoiceAndLeadsToTheNextSceneOfTheOrder) {
    const std::string siguiente = GetParam();
    Harness h;
    Orden(h, siguiente);
    ASSERT_TRUE(h.LoadScene("Idioma"));
    h.RunFrames(3);
    Escena(h).EliminandoEscenaIdioma();
    EXPECT_EQ(h.settings().GetInt("Cambio", 0), 1);
    h.RunFrames(1);
    EXPECT_EQ(h.engine().activeSceneName(), siguiente);
    h.RunSeconds(0.5);
    EXPECT_EQ(h.engine().activeSceneName(), siguiente);
    EXPECT_FALSE(h.log().Contains("No se pudo cargar"));
}

INSTANTIATE_TEST_SUITE_P(Siguientes, EscenaIdiomaCambioConfirmar, ::testing::Values("CinematicaInicio", "Menu"),
                         [](const auto& info) { return std::string(info.param); });

TEST(EscenaIdiomaCambio, WithoutASelectionComponentItIsReported) {
    Harness h;
    auto escenas = std::make_unique<EscenasEnCodigo>();
    escenas->Add("Idioma", [](engine::Engine& e) {
        GameObject& escena = e.NewObject("EscenaIdioma", nullptr);
        escena.AddComponent<EscenaIdiomaCambio>();
        return std::vector<GameObject*>{&escena};
    });
    h.engine().setSceneSource(std::move(escenas));
    ASSERT_TRUE(h.LoadScene("Idioma"));
    h.RunFrames(2);
    EXPECT_TRUE(h.log().Contains("EscenaIdiomaCambio: no hay un SeleccionDeIdiomaUI"));
    EXPECT_EQ(h.engine().activeSceneName(), "Idioma");
}

}  // namespace
}  // namespace lumbre::test
