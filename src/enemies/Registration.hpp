#pragma once

namespace lumbre {
class Registry;

/// Enemies, hazards and bosses.
void register_enemy_components(Registry& registry);
}  // namespace lumbre
