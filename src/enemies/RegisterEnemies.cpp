#include "enemies/Registration.hpp"

#include "platform/Registry.hpp"

namespace lumbre {

void register_enemy_components(Registry& registry) {
    // Patrolling and chasing enemies
    // Cannons, chains and falling hazards
    (void)registry;
}

}  // namespace lumbre
