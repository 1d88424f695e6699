#pragma once
// The options of the lumbrevale executable.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lumbre::app {

struct Screenshot {
    double at = 0;
    std::filesystem::path file;
};

struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool checkData = false;
    bool debugLog = false;  // the per-frame debug channel on stderr
    bool keepRunning = false;  // the game's quit button does not end the run (soak runs)
    std::string scene;
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    std::optional<double> seconds;
    std::optional<std::uint64_t> seed;
    /// Frames a second of a headless run.
    int fps = 60;
    std::filesystem::path input;
    std::filesystem::path report;
    std::vector<Screenshot> screenshots;
};

/// Parses argv; on a bad option returns nothing and says why in `error`.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error);
const char* UsageText();

}  // namespace lumbre::app
