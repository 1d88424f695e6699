// Level flow: scene loads by name, by number and after the one-second transition; completing a
// level; enabling the map's level buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>

#include "core/ObjetosNoDestruibles.hpp"
#include "persistence/DataSave.hpp"
#include "persistence/ManagerDeDatosGuardados.hpp"
#include "platform/Ui.hpp"
#include "progression/GestorDeNiveles.hpp"
#include "progression/MisionesDiarias.hpp"
#include "engine/presentation/FocusNavigator.hpp"
#include "engine/presentation/UiInput.hpp"
#include "support/Harness.hpp"
#include "support/ParamNames.hpp"

namespace lumbre::test {
namespace {

/// Scenes built in code: every scene holds a level flow object "Gestor"; the map also holds five
/// level buttons that start not interactable, and a missions object.
class EscenasDePrueba final : public engine::SceneSource {
public:
    // The order is part of the tests: CargarSIguienteNivel is expected to go from "Menu" to
    // "MapaDeEcsenarios" and from there to "Nivel1". BuildScene checks names against this same
    // list, so a scene added here is at once loadable.
    std::vector<std::string> SceneOrder() override { return {"Menu", "MapaDeEcsenarios", "Nivel1", "Nivel2", "Nivel12"}; }

    // A name outside SceneOrder sets the error text and returns false before any object is made,
    // so a failed build leaves roots untouched. Each object made for the scene has to be pushed
    // into roots as well.
    bool BuildScene(engine::Engine& engine, std::string_view name, std::vector<GameObject*>& roots,
                    std::string& error) override {
        const auto order = SceneOrder();
        if (std::find(order.begin(), order.end(), name) == order.end()) {
            error = "no such scene";
            return false;
        }
        GameObject& gestorObj = engine.NewObject("Gestor", nullptr);
        auto& gestor = gestorObj.AddComponent<GestorDeNiveles>();
        roots.push_back(&gestorObj);
        if (name == "MapaDeEcsenarios") {
            for (int i = 1; i <= 5; ++i) {
                GameObject& b = engine.NewObject("BotonNivel" + std::to_string(i), nullptr);
                auto& boton = b.AddComponent<Button>();
                // Starting from false means a button found interactable later was enabled by the
                // level flow and not by its default.
                boton.interactable = false;
                gestor.botonesDeNiveles.emplace_back(&boton);
                roots.push_back(&b);
            }
        }
        return true;
    }

    GameObject* BuildPrefab(engine::Engine&, const Prefab&, Vec3, float, std::string& error) override {
        error = "no templates here";
        return nullptr;
    }
};

// nivelesDesbloqueados is static and outlives each test, so the constructor sets it back to 0;
// without that, one test's progress would leak into the next. The member h is built before the
// constructor body runs, which is why the body can already replace the scene source.
struct Fixture {
    Fixture() {
        GestorDeNiveles::nivelesDesbloqueados = 0;
        h.engine().setSceneSource(std::make_unique<EscenasDePrueba>());
    }
    // Looks the object up on each call, so after a scene change the tests reach the level flow of
    // the scene now active instead of holding a reference across the load. It dereferences without
    // a check: a scene must be loaded first.
    GestorDeNiveles& Gestor() { return *h.engine().Find("Gestor")->GetComponent<GestorDeNiveles>(); }
    // Position 0 is "BotonNivel1" and position 4 is "BotonNivel5". Call it with the map active,
    // since the map is the scene that builds these buttons and the lookups are not checked.
    std::vector<bool> Botones() {
        std::vector<bool> out;
        for (int i = 1; i <= 5; ++i)
            out.push_back(h.engine().Find("BotonNivel" + std::to_string(i))->GetComponent<Button>()->interactable);
        return out;
    }
    Harness h;
};

// One row of the load test. The call is held as a function because the operations take different
// arguments: a number, a scene name or nothing.
struct Carga {
    const char* llamada;  // what `llamar` does, as it reads in code
    std::function<void(GestorDeNiveles&)> llamar;
    std::string escena;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the row in its
// output; it must stay in the namespace of Carga.
void PrintTo(const Carga& c, std::ostream* os) { *os << c.llamada << " loads " << c.escena; }

class GestorDeNivelesCarga : public ::testing::TestWithParam<Carga> {};

TEST_P(GestorDeNivelesCarga, LoadsTheNamedSceneAtTheEndOfTheFrame) {
    Fixture f;
    ASSERT_TRUE(f.h.LoadScene("Menu"));
    GetParam().llamar(f.Gestor());
    // The call alone changes nothing yet. The load waits for the end of the frame, so code that
    // runs after the call in the same frame still sees the old scene.
    EXPECT_EQ(f.h.engine().activeSceneName(), "Menu");
    f.h.RunFrames(1);
    EXPECT_EQ(f.h.engine().activeSceneName(), GetParam().escena);
}

// Number 0 stands for the map and other numbers are appended to "Nivel"; 12 checks that both
// digits are kept. The test names come from the call text through CamelName, so two rows with the
// same text would clash.
INSTANTIATE_TEST_SUITE_P(
    Operations, GestorDeNivelesCarga,
    ::testing::Values(Carga{"CambiarNivel(0)", [](GestorDeNiveles& g) { g.CambiarNivel(0); }, "MapaDeEcsenarios"},
                      Carga{"CambiarNivel(1)", [](GestorDeNiveles& g) { g.CambiarNivel(1); }, "Nivel1"},
                      Carga{"CambiarNivel(12)", [](GestorDeNiveles& g) { g.CambiarNivel(12); }, "Nivel12"},
                      Carga{"VolverAlMapaMenu()", [](GestorDeNiveles& g) { g.VolverAlMapaMenu(); }, "MapaDeEcsenarios"},
                      Carga{"SeleccionDeEcsena(\"Nivel2\")", [](GestorDeNiveles& g) { g.SeleccionDeEcsena("Nivel2"); },
                            "Nivel2"}),
    [](const auto& info) { return CamelName(info.param.llamada); });

TEST(GestorDeNiveles, NextSceneOfTheOrderAfterOneSecondOfGameTime) {
    Fixture f;
    ASSERT_TRUE(f.h.LoadScene("MapaDeEcsenarios"));
    f.Gestor().CargarSIguienteNivel();
    // 0.9 s falls short of the one-second wait; the next 0.2 s brings the total to 1.1 s and
    // crosses it.
    f.h.RunSeconds(0.9);
    EXPECT_EQ(f.h.engine().activeSceneName(), "MapaDeEcsenarios");
    f.h.RunSeconds(0.2);
    EXPECT_EQ(f.h.engine().activeSceneName(), "Nivel1");
}

TEST(GestorDeNiveles, TransitionWaitsWhilePaused) {
    Fixture f;
    ASSERT_TRUE(f.h.LoadScene("Menu"));
    // With the time scale at 0, three seconds of frames add nothing to the wait. After it returns
    // to 1 the whole second still has to pass, hence 1.1 s.
    f.h.engine().setTimeScale(0);
    f.Gestor().CargarSIguienteNivel();
    f.h.RunSeconds(3);
    EXPECT_EQ(f.h.engine().activeSceneName(), "Menu");
    f.h.engine().setTimeScale(1);
    f.h.RunSeconds(1.1);
    EXPECT_EQ(f.h.engine().activeSceneName(), "MapaDeEcsenarios");
}

// antes is the unlocked count before the level is completed and despues the count expected after
// it; guarda tells whether save.dat must exist afterwards.
struct Desbloqueo {
    int antes, nivelActual, despues;
    bool guarda;
};

void PrintTo(const Desbloqueo& d, std::ostream* os) {
    *os << "level " << d.nivelActual << " completed with " << d.antes << " unlocked: " << d.despues << " unlocked"
        << (d.guarda ? ", saved" : ", not saved");
}

/// "Level1FirstTime" when the completed level is past the unlocked ones, else "Level1Again".
std::string NombreDeDesbloqueo(const ::testing::TestParamInfo<Desbloqueo>& info) {
    const Desbloqueo& d = info.param;
    return "Level" + std::to_string(d.nivelActual) + (d.nivelActual > d.antes ? "FirstTime" : "Again");
}

class GestorDeNivelesDesbloqueo : public ::testing::TestWithParam<Desbloqueo> {};

TEST_P(GestorDeNivelesDesbloqueo, RaisesOnAFirstCompletionOnlyAndAlwaysCountsTheWin) {
    const Desbloqueo d = GetParam();
    Fixture f;
    ASSERT_TRUE(f.h.LoadScene("Nivel2"));
    f.h.Create("Registro").AddComponent<ObjetosNoDestruibles>();
    f.h.Create("Guardado").AddComponent<ManagerDeDatosGuardados>();
    auto& misiones = f.h.Create("Misiones").AddComponent<MisionesDiarias>();
    // This frame lets the three new components start. The count and nivelActual are set after it,
    // so nothing done on starting can replace the values of the row.
    f.h.RunFrames(1);
    GestorDeNiveles::nivelesDesbloqueados = d.antes;
    f.Gestor().nivelActual = d.nivelActual;

    f.Gestor().DesbloquearNivel();
    EXPECT_EQ(GestorDeNiveles::nivelesDesbloqueados, d.despues);
    // The win counts in all rows, also when a level is repeated and nothing new is unlocked.
    EXPECT_EQ(misiones.numeroDePartidasGanadas, 1);
    const auto save = f.h.dataDir() / "save.dat";
    // An assertion and not an expectation, because the block below reads the file. The rows
    // without a save also rely on the data folder starting without one.
    ASSERT_EQ(std::filesystem::exists(save), d.guarda);
    if (d.guarda) {
        std::ifstream in(save, std::ios::binary);
        // The empty braces make the end-of-stream iterator, so the vector takes the whole file;
        // the stream is binary to keep the bytes unchanged.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        DataSave leido;
        std::string error;
        ASSERT_TRUE(ReadDataSave(bytes, leido, error)) << error;
        EXPECT_EQ(leido.nivelesDesbloqueados, d.despues);
    }

    f.h.RunFrames(2);  // the map loads at the end of the frame and its level flow starts at the next
    EXPECT_EQ(f.h.engine().activeSceneName(), "MapaDeEcsenarios");
    std::vector<bool> esperado(5, false);
    // The count itself is included, as the level after the last completed one is open too: with
    // despues 1, positions 0 and 1 are true, which are levels 1 and 2.
    for (int i = 0; i <= d.despues && i < 5; ++i) esperado[static_cast<std::size_t>(i)] = true;
    EXPECT_EQ(f.Botones(), esperado);
}

// A completion counts as the first when the level is above the count: 1 over 0 and 3 over 2 raise
// it and save. Level 2 with 3 unlocked, and level 1 with 1 unlocked (the equal case), change
// nothing and write no file.
INSTANTIATE_TEST_SUITE_P(Completions, GestorDeNivelesDesbloqueo,
                         ::testing::Values(Desbloqueo{0, 1, 1, true}, Desbloqueo{2, 3, 3, true},
                                           Desbloqueo{3, 2, 3, false}, Desbloqueo{1, 1, 1, false}),
                         NombreDeDesbloqueo);

class GestorDeNivelesBotones : public ::testing::TestWithParam<int> {};

TEST_P(GestorDeNivelesBotones, MapEnablesOneButtonMoreThanTheCompletedLevels) {
    Fixture f;
    // Set before the load, because the map's level flow reads the count when it starts, on the
    // first frame.
    GestorDeNiveles::nivelesDesbloqueados = GetParam();
    ASSERT_TRUE(f.h.LoadScene("MapaDeEcsenarios"));
    f.h.RunFrames(1);
    std::vector<bool> esperado(5, false);
    for (int i = 0; i <= GetParam() && i < 5; ++i) esperado[static_cast<std::size_t>(i)] = true;
    EXPECT_EQ(f.Botones(), esperado);
}

// Counts 0, 2 and 4 enable one, three and five buttons. 5 and 9 ask for more than the map has and
// must stop at five without running past the list.
INSTANTIATE_TEST_SUITE_P(Counts, GestorDeNivelesBotones, ::testing::Values(0, 2, 4, 5, 9));

TEST(GestorDeNiveles, OutsideTheMapTheButtonsAreLeftAlone) {
    Fixture f;
    GestorDeNiveles::nivelesDesbloqueados = 3;
    ASSERT_TRUE(f.h.LoadScene("Nivel1"));
    GameObject& b = f.h.Create("BotonSuelto");
    auto& boton = b.AddComponent<Button>();
    boton.interactable = false;
    // The button joins the list before the level flow's first frame, so its start does have a
    // button it could enable. It stays off because the scene is not the map; the direct call to
    // ActualizarBotones further down enables it in the same scene.
    f.Gestor().botonesDeNiveles.emplace_back(&boton);
    f.h.RunFrames(2);
    EXPECT_FALSE(boton.interactable);
    f.Gestor().ActualizarBotones();
    EXPECT_TRUE(boton.interactable);
}

TEST(GestorDeNiveles, CountsAPlayedLevelAndQuits) {
    Fixture f;
    ASSERT_TRUE(f.h.LoadScene("Menu"));
    auto& misiones = f.h.Create("Misiones").AddComponent<MisionesDiarias>();
    f.h.RunFrames(1);
    // No load is pending here, so the count rises at once, with no frame in between.
    f.Gestor().JugandoElNivelDeLasMisiones();
    EXPECT_EQ(misiones.numeroDePartidasJugadas, 1);
    EXPECT_FALSE(f.h.app().quitRequested());
    f.Gestor().SalirDelJuego();
    EXPECT_TRUE(f.h.app().quitRequested());
}

// The Menu's exit button (or Esc) asks first: No (or Esc again) goes back to the Menu, Yes quits.
TEST(GestorDeNivelesEnElMenu, TheExitButtonAsksBeforeQuitting) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("Menu"));
    h.RunSeconds(0.5);
    // A failed ASSERT inside a lambda leaves the lambda and not the test, so the steps after a
    // missed click still run.
    const auto pulsar = [&](const char* boton) { ASSERT_TRUE(h.Click(boton)) << boton; };
    const auto preguntando = [&] { return h.engine().Find("TextoPreguntaSalir") != nullptr; };
    EXPECT_FALSE(preguntando());
    pulsar("BotonSalir");
    EXPECT_TRUE(preguntando());
    EXPECT_FALSE(h.app().quitRequested());
    const Button* jugar = h.engine().Find("BotonJugar")->GetComponent<Button>();
    // Asks which button would answer at the centre of "BotonJugar". While the question is open it
    // must not be that one, or a click there would start a game behind it.
    EXPECT_NE(engine::ButtonAt(h.engine(), *engine::ButtonCentre(h.engine(), "BotonJugar")), jugar)
        << "the Menu answers under the question";
    pulsar("BotonSalirNo");
    EXPECT_FALSE(preguntando());
    EXPECT_FALSE(h.app().quitRequested());

    Input& in = h.engine().mutableInput();
    // Press and release fall on separate frames, so each call is a new press and not one button
    // held down.
    const auto esc = [&] {
        h.RunSeconds(0.5);
        in.SetButton(engine::ui_nav::kCancel, "test", true);
        h.RunFrames(1);
        in.SetButton(engine::ui_nav::kCancel, "test", false);
        h.RunFrames(1);
    };
    esc();
    EXPECT_TRUE(preguntando()) << "Esc on the Menu asks to leave";
    esc();
    EXPECT_FALSE(preguntando()) << "Esc answers no";
    EXPECT_FALSE(h.app().quitRequested());

    pulsar("BotonSalir");
    pulsar("BotonSalirSi");
    EXPECT_TRUE(h.app().quitRequested());
}

// The shipped map's level button loads the level and then counts it as played; a level whose
// scene does not load counts nothing.
TEST(GestorDeNivelesEnElMapa, OnlyALevelThatLoadsCountsAsPlayed) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("MapaDeEcsenarios"));
    h.RunFrames(2);
    GestorDeNiveles& gestor = *h.engine().Find("Gestor")->GetComponent<GestorDeNiveles>();
    // There is no scene for level 99, so the load fails and the map stays. The played count asked
    // for right after must then be dropped, not left waiting for the next level that loads.
    gestor.CambiarNivel(99);
    gestor.JugandoElNivelDeLasMisiones();
    h.RunFrames(3);
    ASSERT_EQ(h.engine().activeSceneName(), "MapaDeEcsenarios");
    EXPECT_EQ(MisionesDiarias::sharedInstance->numeroDePartidasJugadas, 0);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(h.settings().GetInt("mision1", -1), 0);

    h.engine().Find("BotonNivel1")->GetComponent<Button>()->Press();
    h.RunFrames(3);
    ASSERT_EQ(h.engine().activeSceneName(), "Nivel1");
    EXPECT_EQ(MisionesDiarias::sharedInstance->numeroDePartidasJugadas, 1);
    // The counter is already 1 in memory; these frames give the missions object time to write it
    // to the settings.
    h.RunFrames(2);
    EXPECT_EQ(h.settings().GetInt("mision1", -1), 1);
}

}  // namespace
}  // namespace lumbre::test
