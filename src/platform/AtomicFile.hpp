#pragma once
// Replacing a file without ever leaving it half written: write a temporary file in the same
// folder, flush it to disk, then rename it over the target. On failure the old file is untouched.

#include <filesystem>
#include <string>
#include <string_view>

namespace lumbre {

/// Returns false and says why in `error` when the file could not be replaced.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error);

}  // namespace lumbre
