// Proof that the boss fight can be won: the recorded script plays the real game headless in the
// boss arena, from the first step through the fight and the way out to the level map.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

namespace lumbre::test {
namespace {

namespace fs = std::filesystem;

TEST(SandboxJefeReplay, TheFightIsWonAndTheWayOutLeadsToTheMap) {
    const fs::path replay = fs::path(LUMBRE_SOURCE_ASSETS).parent_path() / "tests/e2e/SandboxJefe.input";
    ASSERT_TRUE(fs::exists(replay)) << replay;
    const fs::path dir = fs::temp_directory_path() / ("lumbre-jefe-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path report = dir / "report.json";
    const std::string command = std::string("\"") + LUMBRE_GAME_EXE + "\" --headless --scene SandboxJefe --seed 8" +
                                " --assets \"" + LUMBRE_SOURCE_ASSETS + "\" --input \"" + replay.string() +
                                "\" --report \"" + report.string() + "\" --data-dir \"" + (dir / "data").string() +
                                "\" > \"" + (dir / "output.txt").string() + "\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(report);
    ASSERT_TRUE(in) << "no report in " << dir;
    const auto j = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> escenas;
    for (const auto& s : j["scenes"]) escenas.push_back(s["name"].get<std::string>());
    EXPECT_EQ(escenas, (std::vector<std::string>{"SandboxJefe", "MapaDeEcsenarios"}))
        << "the exit door opens only once the boss is dead";
    EXPECT_EQ(j["record"]["numeroDeVIdas"], 3) << "won without losing a life";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace lumbre::test
