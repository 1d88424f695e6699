// Proof that Nivel1 can be finished: the recorded replay runs the real game headless from the
// level map through the level and back, and the run report and the save file show the result.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "persistence/DataSave.hpp"

namespace lumbre::test {
namespace {

namespace fs = std::filesystem;

// Runs the game executable as a child process on a recorded input file and judges the run by the
// files it leaves behind. Jugar prepares a folder, starts the game, waits for it to end and hands
// back the parsed report with the data folder's path. The tests then compare the report with
// save.dat, and delete the folder as their last step. A Carrera whose report is not a JSON object
// stands for a run without a usable report, so the tests check that before reading from it.
struct Carrera {
    nlohmann::json report;
    fs::path dataDir;
};

/// Plays the replay in a fresh data folder; `ajustes` (settings-file text) is there from the start.
Carrera Jugar(const fs::path& replay, const std::string& ajustes = "") {
    // The process id keeps test processes running side by side apart. Runs within one process
    // share the path, so it is emptied first.
    const fs::path dir = fs::temp_directory_path() / ("lumbre-e2e-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path report = dir / "report.json";
    const fs::path data = dir / "data";
    if (!ajustes.empty()) {
        fs::create_directories(data);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the game starts.
        std::ofstream(data / "settings.json") << ajustes;
    }
    const std::string command = std::string("\"") + LUMBRE_GAME_EXE + "\" --headless --scene MapaDeEcsenarios" +
                                " --assets \"" + LUMBRE_SOURCE_ASSETS + "\" --input \"" + replay.string() +
                                "\" --report \"" + report.string() + "\" --data-dir \"" + data.string() + "\"" +
                                " > \"" + (dir / "output.txt").string() + "\" 2>&1";
    // Blocks until the game exits, so the report can be read straight afterwards. The check is an
    // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << command;
    std::ifstream in(report);
    Carrera c;
    c.dataDir = data;
    // With exceptions off, malformed text gives a discarded value, while a missing file leaves the
    // report null. Neither is an object, so one is_object() check in the caller covers both.
    if (in) c.report = nlohmann::json::parse(in, nullptr, false);
    return c;
}

TEST(Nivel1Replay, FromTheMapThroughTheLevelAndBack) {
    const fs::path replay = fs::path(LUMBRE_SOURCE_ASSETS).parent_path() / "tests/replays/Nivel1.input";
    ASSERT_TRUE(fs::exists(replay)) << replay;
    const Carrera c = Jugar(replay);
    ASSERT_TRUE(c.report.is_object()) << "no report in " << c.dataDir.parent_path();

    std::vector<std::string> escenas;
    for (const auto& s : c.report["scenes"]) escenas.push_back(s["name"].get<std::string>());
    EXPECT_EQ(escenas, (std::vector<std::string>{"MapaDeEcsenarios", "Nivel1", "MapaDeEcsenarios"}));
    const auto& record = c.report["record"];
    EXPECT_EQ(record["nivelesDesbloqueados"], 1);

    std::ifstream save(c.dataDir / "save.dat", std::ios::binary);
    ASSERT_TRUE(save) << "no save.dat";
    // The empty braces make the end-of-stream iterator, so the whole file is read.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(save)), {});
    DataSave guardado;
    std::string error;
    ASSERT_TRUE(ReadDataSave(bytes, guardado, error)) << error;
    EXPECT_EQ(guardado.nivelesDesbloqueados, 1);
    EXPECT_GT(guardado.dineroDelJuego, 0);
    // The amount itself is not fixed here: the save must agree with the report, and the check
    // above rules out both being zero.
    EXPECT_EQ(guardado.dineroDelJuego, record["dineroDelJuego"]);

    std::map<std::string, bool> botones;
    for (const auto& b : c.report["buttons"]) botones[b["name"].get<std::string>()] = b["interactable"].get<bool>();
    EXPECT_TRUE(botones["BotonNivel1"]);
    // One completed level enables buttons 1 and 2 but not 3. A name absent from the report reads
    // as false, so the two EXPECT_TRUE checks also prove that those buttons were reported.
    EXPECT_TRUE(botones["BotonNivel2"]);
    EXPECT_FALSE(botones["BotonNivel3"]);
    // A failed ASSERT returns before this line, which leaves the report and output.txt on disk to
    // look into.
    fs::remove_all(c.dataDir.parent_path());
}

// Invincibility and unlimited double jumps change nothing in how a level is won and saved.
TEST(Nivel1Replay, WithTheAssistsOnTheLevelIsStillCompletedAndSaved) {
    const fs::path replay = fs::path(LUMBRE_SOURCE_ASSETS).parent_path() / "tests/replays/Nivel1.input";
    const Carrera c = Jugar(replay, R"({"ints": {"asistenciaInvencible": 1, "asistenciaSaltosInfinitos": 1}, "texts": {}})");
    ASSERT_TRUE(c.report.is_object()) << "no report in " << c.dataDir.parent_path();
    std::vector<std::string> escenas;
    for (const auto& s : c.report["scenes"]) escenas.push_back(s["name"].get<std::string>());
    EXPECT_EQ(escenas, (std::vector<std::string>{"MapaDeEcsenarios", "Nivel1", "MapaDeEcsenarios"}));
    EXPECT_EQ(c.report["record"]["nivelesDesbloqueados"], 1);
    EXPECT_TRUE(fs::exists(c.dataDir / "save.dat"));
    fs::remove_all(c.dataDir.parent_path());
}

}  // namespace
}  // namespace lumbre::test
