#pragma once
// Replacing a file without ever leaving it half written: write a temporary file of a name of its
// own in the same folder (created exclusively, never through a link), flush it to disk, rename it
// over the target and flush the folder. On failure the old file is untouched.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumbre {

/// Returns false and says why in `error` when the file could not be replaced.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error);

/// Moves a file the game refused to read out of the way, to "<name>.rejected" (or
/// "<name>.rejected-2", … so an earlier one is never replaced). Returns the new path, or nothing
/// and says why in `error`.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path, std::string& error);

/// The whole content of a file; nothing (and why in `error`) when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string& error);

}  // namespace lumbre
