#pragma once
// Builds the engine for a run of the game (windowed or headless) and runs it to the end.

#include "app/CommandLine.hpp"

namespace lumbre::app {

/// Runs the game as the command line asks; returns the process exit code.
int RunGame(const CommandLine& cl);

/// The assets folder next to the executable (build tree or installed data), else the source tree's.
std::filesystem::path DefaultAssetsDir();

}  // namespace lumbre::app
