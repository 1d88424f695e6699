#include "enemies/Registration.hpp"

#include "enemies/BichoEnemigo.hpp"
#include "enemies/EnemigoPesadilla.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/ObjetoPersiguiendoPlayer.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

void register_enemy_components(Registry& registry) {
    // Patrolling and chasing enemies
    registry.Add<EnemyController>("EnemyController");
    registry.Add<BichoEnemigo>("BichoEnemigo");
    registry.Add<EnemigoPesadilla>("EnemigoPesadilla");
    registry.Add<ObjetoPersiguiendoPlayer>("ObjetoPersiguiendoPlayer");

    // Cannons, chains and falling hazards
}

}  // namespace lumbre
