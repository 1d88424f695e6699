#pragma once
// Turns `.art` sources into the files under assets/ (or checks that those files are current).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lumbre::pixelart {

struct GeneratorOptions {
  std::vector<std::filesystem::path> inputs;  ///< `.art` files, or folders whose `.art` files count
  std::filesystem::path assetsDir = "assets";  ///< sprites/ and tilesets/ are written below it
  std::optional<std::filesystem::path> contactSheet;
  bool check = false;  ///< compare with the files on disk instead of writing them
};

/// Builds every input. In check mode, returns the list of outputs that are missing or differ;
/// otherwise writes them and returns the list of files written.
std::vector<std::string> generate(const GeneratorOptions& options);

}  // namespace lumbre::pixelart
