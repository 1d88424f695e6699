#pragma once
// The level mechanics' component classes, listed in level/RegisterLevel.cpp.

namespace lumbre {
class Registry;
void register_level_components(Registry& registry);
}  // namespace lumbre
