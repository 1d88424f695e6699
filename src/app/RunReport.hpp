#pragma once
// The JSON report a run writes at exit (--report): where it ended, the scenes it went through,
// time and frames, the progress record and the buttons shown at exit.

#include <filesystem>
#include <string>

namespace lumbre::engine {
class Engine;
}

namespace lumbre::app {

std::string BuildRunReport(engine::Engine& engine);
/// Writes the report; false (with a log line) when the file cannot be written.
bool WriteRunReport(engine::Engine& engine, const std::filesystem::path& file);

}  // namespace lumbre::app
