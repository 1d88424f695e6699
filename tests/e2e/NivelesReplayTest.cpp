// Proof that each level, and the whole game, can be finished: a recorded replay runs the real game
// headless (a level from the level map, starting from a given save; the game from an empty data
// folder), and the run report, the save file and the settings show the result. One row per level.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "persistence/DataSave.hpp"

namespace lumbre::test {
namespace {

namespace fs = std::filesystem;

struct Carrera {
    nlohmann::json report;
    fs::path dataDir;

    std::vector<std::string> Escenas() const {
        std::vector<std::string> escenas;
        for (const auto& s : report["scenes"]) escenas.push_back(s["name"].get<std::string>());
        return escenas;
    }
    /// save.dat at the end; none (and `error` says why) when it is missing or unreadable.
    std::optional<DataSave> Guardado(std::string& error) const {
        std::ifstream save(dataDir / "save.dat", std::ios::binary);
        if (!save) {
            error = "no save.dat";
            return std::nullopt;
        }
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(save)), {});
        DataSave guardado;
        if (!ReadDataSave(bytes, guardado, error)) return std::nullopt;
        return guardado;
    }
    /// An int of settings.json at the end; -1 when it has none.
    int Ajuste(const std::string& clave) const {
        std::ifstream ajustes(dataDir / "settings.json");
        const nlohmann::json settings = nlohmann::json::parse(ajustes, nullptr, false);
        if (!settings.is_object()) return -1;
        return settings.value("ints", nlohmann::json::object()).value(clave, -1);
    }
};

struct ReplayDeNivel {
    std::string replay;                   // tests/replays/<replay>.input
    std::optional<DataSave> guardado;     // save.dat at the start; none = a first run
    std::vector<std::string> escenas;     // the scenes of the run, in order
    int nivelesDesbloqueados;             // completed levels at the end, in the report and the save
    std::map<std::string, int> misiones;  // settings ints expected at the end: mission counters, flags
    std::string ajustes = {};             // settings.json at the start (the assist options); "" = none
};

void PrintTo(const ReplayDeNivel& r, std::ostream* os) { *os << r.replay; }

/// The save of a player who has completed the levels before `nivel`, with five lives, the first
/// character and no double-jump object.
DataSave NivelesAnterioresCompletados(int nivel) {
    DataSave d;
    d.numeroDeVIdas = 5;
    d.nivelesDesbloqueados = nivel - 1;
    d.personajeComprado0 = true;
    return d;
}

/// Runs a replay with the random numbers of seed 1, with `ajustes` as settings.json (empty: none),
/// from `escena` (empty: the game's own first scene), at `fps` frames a second.
Carrera Jugar(const fs::path& replay, const std::optional<DataSave>& guardado, const std::string& ajustes = "",
              const std::string& escena = "MapaDeEcsenarios", int fps = 60) {
    const fs::path dir = fs::temp_directory_path() / ("lumbre-e2e-" + std::to_string(::getpid()) + "-" +
                                                      replay.stem().string() + "-" + std::to_string(fps));
    fs::remove_all(dir);
    const fs::path report = dir / "report.json";
    const fs::path data = dir / "data";
    fs::create_directories(data);
    if (!ajustes.empty()) std::ofstream(data / "settings.json") << ajustes;
    if (guardado) {
        const std::vector<std::uint8_t> bytes = WriteDataSave(*guardado);
        std::ofstream(data / "save.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A replay that goes wrong stops at the run-time limit instead of playing on forever.
    const std::string command = std::string("\"") + LUMBRE_GAME_EXE + "\" --headless --seed 1 --seconds 1800" +
                                (escena.empty() ? std::string() : " --scene " + escena) + " --assets \"" +
                                LUMBRE_SOURCE_ASSETS + "\" --input \"" + replay.string() + "\" --report \"" +
                                report.string() + "\" --data-dir \"" + data.string() + "\" --fps " +
                                std::to_string(fps) + " > \"" + (dir / "output.txt").string() + "\" 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << command;
    std::ifstream in(report);
    Carrera c;
    c.dataDir = data;
    if (in) c.report = nlohmann::json::parse(in, nullptr, false);
    return c;
}

class NivelesReplay : public ::testing::TestWithParam<ReplayDeNivel> {};

TEST_P(NivelesReplay, FromTheMapThroughTheLevelAndBack) {
    const ReplayDeNivel& caso = GetParam();
    const fs::path replay = fs::path(LUMBRE_SOURCE_ASSETS).parent_path() / "tests/replays" / (caso.replay + ".input");
    ASSERT_TRUE(fs::exists(replay)) << replay;
    const Carrera c = Jugar(replay, caso.guardado, caso.ajustes);
    ASSERT_TRUE(c.report.is_object()) << "no report in " << c.dataDir.parent_path();

    EXPECT_EQ(c.Escenas(), caso.escenas);
    const auto& record = c.report["record"];
    EXPECT_EQ(record["nivelesDesbloqueados"], caso.nivelesDesbloqueados);

    std::string error;
    const std::optional<DataSave> alFinal = c.Guardado(error);
    ASSERT_TRUE(alFinal) << error;
    const DataSave& guardado = *alFinal;
    EXPECT_EQ(guardado.nivelesDesbloqueados, caso.nivelesDesbloqueados);
    EXPECT_GT(guardado.dineroDelJuego, caso.guardado ? caso.guardado->dineroDelJuego : 0);
    EXPECT_EQ(guardado.dineroDelJuego, record["dineroDelJuego"]);

    if (c.report["scene"] == "MapaDeEcsenarios") {
        // One more level button than completed levels is enabled, and no more.
        std::map<std::string, bool> botones;
        for (const auto& b : c.report["buttons"]) botones[b["name"].get<std::string>()] = b["interactable"].get<bool>();
        for (int n = 1; n <= caso.nivelesDesbloqueados + 1; ++n) {
            EXPECT_TRUE(botones["BotonNivel" + std::to_string(n)]) << n;
        }
        const std::string siguiente = "BotonNivel" + std::to_string(caso.nivelesDesbloqueados + 2);
        if (botones.count(siguiente)) {
            EXPECT_FALSE(botones[siguiente]);
        }
    }

    for (const auto& [clave, valor] : caso.misiones) EXPECT_EQ(c.Ajuste(clave), valor) << clave;
    fs::remove_all(c.dataDir.parent_path());
}

INSTANTIATE_TEST_SUITE_P(
    Niveles, NivelesReplay,
    ::testing::Values(
        ReplayDeNivel{"Nivel1", std::nullopt, {"MapaDeEcsenarios", "Nivel1", "MapaDeEcsenarios"}, 1, {}},
        // Invincibility and unlimited double jumps change nothing in how a level is won and saved.
        ReplayDeNivel{"Nivel1", std::nullopt, {"MapaDeEcsenarios", "Nivel1", "MapaDeEcsenarios"}, 1, {},
                      R"({"ints": {"asistenciaInvencible": 1, "asistenciaSaltosInfinitos": 1}, "texts": {}})"},
        // Nivel2's walkers are enough to win "defeat 5 enemies" ("mision2") in one visit.
        ReplayDeNivel{"Nivel2", NivelesAnterioresCompletados(2), {"MapaDeEcsenarios", "Nivel2", "MapaDeEcsenarios"}, 2,
                      {{"mision2", 5}}},
        // Nivel3's guardian is stomped on the way to the exit door: one enemy defeated ("mision2").
        ReplayDeNivel{"Nivel3", NivelesAnterioresCompletados(3), {"MapaDeEcsenarios", "Nivel3", "MapaDeEcsenarios"}, 3,
                      {{"mision2", 1}}},
        ReplayDeNivel{"Nivel4", NivelesAnterioresCompletados(4), {"MapaDeEcsenarios", "Nivel4", "MapaDeEcsenarios"}, 4,
                      {}},
        // The last level ends the game: the boss is beaten, the final cinematic unlocks (the Menu's
        // "Final" button) and plays, then the credits lead to the Menu.
        ReplayDeNivel{"Nivel5", NivelesAnterioresCompletados(5),
                      {"MapaDeEcsenarios", "Nivel5", "CinematicaFinal", "Creditos", "Menu"}, 5,
                      {{"cinematicaFinal", 1}}}),
    [](const ::testing::TestParamInfo<ReplayDeNivel>& info) {
        return info.param.replay + (info.param.ajustes.empty() ? "" : "ConAsistencias");
    });

// The whole game as a new player meets it: from an empty data folder and the game's own first
// scene, through every level in order, to the ending and back to the Menu.
TEST(JuegoCompleto, FromTheLanguageChoiceToTheCreditsAndBackToTheMenu) {
    const fs::path replay = fs::path(LUMBRE_SOURCE_ASSETS).parent_path() / "tests/replays/Juego.input";
    const Carrera c = Jugar(replay, std::nullopt, "", "");
    ASSERT_TRUE(c.report.is_object()) << "no report in " << c.dataDir.parent_path();
    const std::vector<std::string> esperadas = {
        "EscenaIdioma", "CinematicaInicio", "Menu",   "MapaDeEcsenarios", "Nivel1",          "MapaDeEcsenarios",
        "Nivel2",       "MapaDeEcsenarios", "Nivel3", "MapaDeEcsenarios", "Nivel4",          "MapaDeEcsenarios",
        "Nivel5",       "CinematicaFinal",  "Creditos", "Menu"};
    EXPECT_EQ(c.Escenas(), esperadas);

    std::string error;
    const std::optional<DataSave> guardado = c.Guardado(error);
    ASSERT_TRUE(guardado) << error;
    EXPECT_EQ(guardado->nivelesDesbloqueados, 5);
    EXPECT_GT(guardado->numeroDeVIdas, 0);
    EXPECT_EQ(c.Ajuste("cinematicaFinal"), 1);
    EXPECT_EQ(c.Ajuste("idIdioma"), 1);
    fs::remove_all(c.dataDir.parent_path());
}

class NivelesReplayFps : public ::testing::TestWithParam<int> {};

// The game plays the same at any frame rate: the Nivel1 replay ends as it does at 60 frames a
// second, with the same scenes, level count and coins, and runs that many frames a second.
TEST_P(NivelesReplayFps, FinishesAsAtSixtyFramesASecond) {
    const fs::path replay = fs::path(LUMBRE_SOURCE_ASSETS).parent_path() / "tests/replays/Nivel1.input";
    const Carrera a60 = Jugar(replay, std::nullopt, "", "MapaDeEcsenarios", 60);
    const Carrera c = Jugar(replay, std::nullopt, "", "MapaDeEcsenarios", GetParam());
    ASSERT_TRUE(c.report.is_object()) << "no report in " << c.dataDir.parent_path();
    ASSERT_TRUE(a60.report.is_object()) << "no report in " << a60.dataDir.parent_path();
    EXPECT_NEAR(c.report["frames"].get<double>() / c.report["time"].get<double>(), GetParam(), 1.0);
    EXPECT_EQ(c.report["scenes"].size(), a60.report["scenes"].size());
    EXPECT_EQ(c.report["scene"], a60.report["scene"]);
    EXPECT_EQ(c.report["record"]["nivelesDesbloqueados"], 1);
    EXPECT_EQ(c.report["record"]["nivelesDesbloqueados"], a60.report["record"]["nivelesDesbloqueados"]);
    EXPECT_EQ(c.report["record"]["dineroDelJuego"], a60.report["record"]["dineroDelJuego"]);
    EXPECT_EQ(c.report["record"]["numeroDeVIdas"], a60.report["record"]["numeroDeVIdas"]);
    fs::remove_all(c.dataDir.parent_path());
    fs::remove_all(a60.dataDir.parent_path());
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, NivelesReplayFps, ::testing::Values(30, 144),
                         [](const auto& info) { return std::to_string(info.param) + "fps"; });

}  // namespace
}  // namespace lumbre::test
