// Proof that the levels and the whole game can be finished: recorded replays run the real game
// headless, and the run report, the save file and the settings show the result.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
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
};

/// Runs a replay from `escena` (empty: the game's own first scene) with the random numbers of seed 1,
/// on a data folder that holds only `guardado` as save.dat when given.
Carrera Jugar(const std::string& replay, const std::string& escena, const std::optional<DataSave>& guardado) {
    const fs::path script = fs::path(LUMBRE_SOURCE_ASSETS).parent_path() / "tests/replays" / replay;
    EXPECT_TRUE(fs::exists(script)) << script;
    const fs::path dir = fs::temp_directory_path() / ("lumbre-e2e-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path data = dir / "data";
    fs::create_directories(data);
    if (guardado) {
        const auto bytes = WriteDataSave(*guardado);
        std::ofstream(data / "save.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const fs::path report = dir / "report.json";
    const std::string command = std::string("\"") + LUMBRE_GAME_EXE + "\" --headless --seed 1" +
                                (escena.empty() ? "" : " --scene " + escena) + " --assets \"" +
                                LUMBRE_SOURCE_ASSETS + "\" --input \"" + script.string() + "\" --report \"" +
                                report.string() + "\" --data-dir \"" + data.string() + "\"" + " > \"" +
                                (dir / "output.txt").string() + "\" 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(report);
    Carrera c;
    c.dataDir = data;
    if (in) c.report = nlohmann::json::parse(in, nullptr, false);
    return c;
}

std::vector<std::string> Escenas(const Carrera& c) {
    std::vector<std::string> escenas;
    for (const auto& s : c.report["scenes"]) escenas.push_back(s["name"].get<std::string>());
    return escenas;
}

DataSave LeerGuardado(const Carrera& c) {
    std::ifstream save(c.dataDir / "save.dat", std::ios::binary);
    EXPECT_TRUE(save) << "no save.dat";
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(save)), {});
    DataSave guardado;
    std::string error;
    EXPECT_TRUE(ReadDataSave(bytes, guardado, error)) << error;
    return guardado;
}

int Ajuste(const Carrera& c, const std::string& clave) {
    std::ifstream in(c.dataDir / "settings.json");
    const auto j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object() || !j["ints"].contains(clave)) return -1;
    return j["ints"][clave].get<int>();
}

/// A level played from the map with the save of a player who has finished the levels before it.
struct Nivel {
    int numero;
    std::vector<std::string> escenas;  // the scenes the run goes through
};

class NivelesReplay : public ::testing::TestWithParam<Nivel> {};

TEST_P(NivelesReplay, FromTheMapThroughTheLevelToTheNextScene) {
    const Nivel& n = GetParam();
    std::optional<DataSave> antes;
    if (n.numero > 1) {
        // Five lives, the first character, the starting double jump, the levels before done.
        antes = DataSave{0, 5, n.numero - 1, 0, 0, true, true};
    }
    const Carrera c = Jugar("Nivel" + std::to_string(n.numero) + ".input", "MapaDeEcsenarios", antes);
    ASSERT_TRUE(c.report.is_object()) << "no report in " << c.dataDir.parent_path();
    EXPECT_EQ(Escenas(c), n.escenas);
    EXPECT_EQ(c.report["record"]["nivelesDesbloqueados"], n.numero);

    const DataSave guardado = LeerGuardado(c);
    EXPECT_EQ(guardado.nivelesDesbloqueados, n.numero);
    EXPECT_GT(guardado.dineroDelJuego, 0);
    EXPECT_EQ(guardado.dineroDelJuego, c.report["record"]["dineroDelJuego"]);
    if (n.escenas.back() == "Menu") {
        EXPECT_EQ(Ajuste(c, "cinematicaFinal"), 1) << "the Menu's Final button unlocks";
    }
    if (n.escenas.back() == "MapaDeEcsenarios") {
        std::map<std::string, bool> botones;
        for (const auto& b : c.report["buttons"])
            botones[b["name"].get<std::string>()] = b["interactable"].get<bool>();
        EXPECT_TRUE(botones["BotonNivel" + std::to_string(n.numero + 1)]);
        EXPECT_FALSE(botones["BotonNivel" + std::to_string(n.numero + 2)]);
    }
    fs::remove_all(c.dataDir.parent_path());
}

INSTANTIATE_TEST_SUITE_P(
    Niveles, NivelesReplay,
    ::testing::Values(Nivel{1, {"MapaDeEcsenarios", "Nivel1", "MapaDeEcsenarios"}},
                      Nivel{4, {"MapaDeEcsenarios", "Nivel4", "MapaDeEcsenarios"}},
                      // The last level ends the game: the boss is beaten and the ending plays.
                      Nivel{5, {"MapaDeEcsenarios", "Nivel5", "CinematicaFinal", "Creditos", "Menu"}}),
    [](const ::testing::TestParamInfo<Nivel>& i) { return "Nivel" + std::to_string(i.param.numero); });

}  // namespace
}  // namespace lumbre::test
