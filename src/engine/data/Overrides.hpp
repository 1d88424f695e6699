#pragma once
// Field overrides on a placed template, from a scene file's "override" map or a Tiled object's
// custom properties: "Component.field" sets a field of the object's first component of that
// class (adding the component when it has none); "Child/Path:Component.field" reaches a child.

#include <string>
#include <string_view>

#include "engine/ObjectDesc.hpp"
#include "platform/Registry.hpp"

namespace lumbre::data {

/// True when `key` has the override form (it contains a '.').
bool IsOverrideKey(std::string_view key);

/// Applies one override; returns what is wrong (unknown child, component or field) or "".
std::string ApplyOverride(ObjectDesc& root, std::string_view key, Value value, const Registry& registry);

}  // namespace lumbre::data
