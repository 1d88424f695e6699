#pragma once
// `lumbrevale --check-data`: loads and checks every scene, level, template, sprite sheet and
// animation file of an assets folder, and the scene list.

#include <filesystem>
#include <iosfwd>

namespace lumbre {
class Registry;
}

namespace lumbre::data {

/// Prints every problem found, one line each, then a summary line; returns 1 if there was any.
int CheckData(const std::filesystem::path& assetsDir, const Registry& registry, std::ostream& out);

}  // namespace lumbre::data
