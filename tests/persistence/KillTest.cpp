// Killing the game while it saves never leaves a torn file: a driver writes save.dat and
// settings.json in a loop with the real save manager and settings store, it is killed with
// SIGKILL at random moments, and after each kill both files are a whole file of some iteration
// and load. LUMBRE_KILL_TRIALS sets the number of kills (200 by default; more in `make soak`).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "persistence/DataSave.hpp"

namespace lumbre {
namespace {

constexpr int kDefaultTrials = 200;
constexpr int kLongestRunMicros = 40'000;

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

pid_t StartLoop(const std::filesystem::path& dir, const char* iterations = nullptr) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl(LUMBRE_SAVE_LOOP_EXE, LUMBRE_SAVE_LOOP_EXE, dir.c_str(), iterations, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

/// The coins of a whole save.dat and the "mision1" of a whole settings.json; fails the test if
/// either is torn or does not load.
void ExpectWhole(const std::filesystem::path& dir, int trial) {
    const std::string save = ReadAll(dir / "save.dat");
    DataSave data;
    std::string error;
    EXPECT_TRUE(ReadDataSave(std::vector<std::uint8_t>(save.begin(), save.end()), data, error))
        << "trial " << trial << ": save.dat: " << error;
    const auto settings = nlohmann::json::parse(ReadAll(dir / "settings.json"), nullptr, false);
    ASSERT_FALSE(settings.is_discarded()) << "trial " << trial << ": settings.json is torn";
    const int mision = settings["ints"].value("mision1", -1);
    EXPECT_EQ(settings["texts"].value("hora", ""), "iteración " + std::to_string(mision)) << "trial " << trial;
}

TEST(KillTest, EveryKillLeavesBothFilesWholeAndLoadable) {
    const char* asked = std::getenv("LUMBRE_KILL_TRIALS");
    const int trials = asked ? std::atoi(asked) : kDefaultTrials;
    const auto dir = std::filesystem::temp_directory_path() / ("lumbre-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    int status = 0;
    ASSERT_EQ(::waitpid(StartLoop(dir, "1"), &status, 0) > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0, true);

    std::mt19937 random(static_cast<unsigned>(::getpid()));
    std::uniform_int_distribution<int> moment(0, kLongestRunMicros);
    for (int trial = 0; trial < trials && !HasFailure(); ++trial) {
        const pid_t pid = StartLoop(dir);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        ExpectWhole(dir, trial);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace lumbre
