#pragma once
// `lumbrevale --check-data`: loads and checks every scene, level, template, sprite sheet and
// animation file of an assets folder, and the scene list.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

namespace lumbre {
class Registry;
}

namespace lumbre::data {

/// What is wrong with one sound file (it is decoded whole), or empty when nothing is.
using SoundCheck = std::function<std::string(const std::filesystem::path&)>;

/// Prints every problem found, one line each, then a summary line; returns 1 if there was any.
int CheckData(const std::filesystem::path& assetsDir, const Registry& registry, std::ostream& out,
              const SoundCheck& checkSound);

}  // namespace lumbre::data
