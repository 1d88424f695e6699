// The five daily missions completed by playing: the shipped levels 1 to 3 played from the level map
// with their recorded replays, one session each (the settings store and the save file carried from
// one session to the next, as the game keeps them), then three openings of the map's reward chest
// three hours apart on the same afternoon. No counter is set by hand.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/InputScript.hpp"
#include "engine/presentation/UiInput.hpp"
#include "progression/MisionesDiarias.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

namespace fs = std::filesystem;

// What the game keeps between two sessions: the settings it uses here and the save file.
constexpr const char* kClavesEnteras[] = {"mision1", "mision2", "mision3", "mision4", "mision5", "activandoRec",
                                          "Cambio", "idIdioma"};
constexpr const char* kClavesDeTexto[] = {"hora", "SiguienteRecompensaAbierta"};

struct Guardado {
    headless::MemorySettings ajustes;
    std::string save;  // save.dat's bytes; empty: none yet
};

void Conservar(test::Harness& h, Guardado& g) {
    for (const char* k : kClavesEnteras)
        if (h.settings().HasKey(k)) g.ajustes.SetInt(k, h.settings().GetInt(k, 0));
    for (const char* k : kClavesDeTexto)
        if (h.settings().HasKey(k)) g.ajustes.SetString(k, h.settings().GetString(k, ""));
    std::ifstream in(h.dataDir() / "save.dat", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    g.save = bytes.str();
}

void Recuperar(const Guardado& g, test::Harness& h) {
    for (const char* k : kClavesEnteras)
        if (g.ajustes.HasKey(k)) h.settings().SetInt(k, g.ajustes.GetInt(k, 0));
    for (const char* k : kClavesDeTexto)
        if (g.ajustes.HasKey(k)) h.settings().SetString(k, g.ajustes.GetString(k, ""));
    if (!g.save.empty()) std::ofstream(h.dataDir() / "save.dat", std::ios::binary) << g.save;
}

std::vector<app::InputEvent> Replay(const std::string& nivel) {
    std::ifstream in(fs::path(LUMBRE_SOURCE_ASSETS).parent_path() / "tests/replays" / (nivel + ".input"));
    std::stringstream texto;
    texto << in.rdbuf();
    app::InputScriptError error;
    auto eventos = app::ParseInputScript(texto.str(), error);
    EXPECT_TRUE(eventos) << nivel << ":" << error.line << ": " << error.what;
    return eventos.value_or(std::vector<app::InputEvent>{});
}

/// One session: from the level map, a level played by its replay until it brings her back.
void JugarNivel(Guardado& g, const std::string& nivel) {
    test::Harness h;
    Recuperar(g, h);
    ASSERT_TRUE(h.LoadScene("MapaDeEcsenarios"));
    app::InputScriptPlayer replay(Replay(nivel));
    h.engine().beforeFrame = [&](engine::Engine& e) { replay.Apply(e, e.time().realtime); };
    while (!h.engine().app().quitRequested() && h.engine().time().realtime < 200) h.RunFrames(1);
    const auto& escenas = h.engine().sceneHistory();
    ASSERT_EQ(escenas.size(), 3u) << nivel;
    EXPECT_EQ(escenas[1].name, nivel);
    EXPECT_EQ(escenas[2].name, "MapaDeEcsenarios") << nivel << " was not finished";
    Conservar(h, g);
}

TEST(MisionesJugando, LevelsAndTheChestCompleteAllFiveDailyMissions) {
    Guardado g;
    for (const char* nivel : {"Nivel1", "Nivel2", "Nivel3"}) JugarNivel(g, nivel);

    test::Harness h;
    Recuperar(g, h);
    for (int apertura = 0; apertura < 3; ++apertura) {
        ASSERT_TRUE(h.LoadScene("MapaDeEcsenarios"));
        h.RunSeconds(1.0);
        const auto cofre = engine::ButtonCentre(h.engine(), "Cofre");
        ASSERT_TRUE(cofre) << "the chest is not shown on opening " << apertura;
        ASSERT_TRUE(engine::ClickAt(h.engine(), *cofre)) << "the chest is shut on opening " << apertura;
        h.RunSeconds(1.0);
        h.clock().Advance(3 * 3600 + 60);  // the chest opens again three hours later
    }
    ASSERT_TRUE(h.LoadScene("MapaDeEcsenarios"));
    h.RunSeconds(0.5);

    const MisionesDiarias* misiones = MisionesDiarias::sharedInstance.get();
    ASSERT_TRUE(misiones);
    EXPECT_TRUE(misiones->juegaUnaPartida) << misiones->numeroDePartidasJugadas;
    EXPECT_TRUE(misiones->derrota5Enemigos) << misiones->numeroDeEnemigosMuertos;
    EXPECT_TRUE(misiones->pasaUnNivelCompleto) << misiones->numeroDePartidasGanadas;
    EXPECT_TRUE(misiones->recoge4RecompensasAlDia) << misiones->numeroDeVecesQuePresionaLaRecompensa;
    EXPECT_TRUE(misiones->gana30MonedasDeOro) << misiones->numeroDeMonedasGanadas;
}

}  // namespace
}  // namespace lumbre
