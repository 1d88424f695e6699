#pragma once
// The progression and meta-game component classes, listed in progression/RegisterProgression.cpp.

namespace lumbre {
class Registry;
void register_progression_components(Registry& registry);
}  // namespace lumbre
