#include "enemies/Registration.hpp"

#include "enemies/BichoEnemigo.hpp"
#include "enemies/BolaDeCanon.hpp"
#include "enemies/CadenaBolaDeHierro.hpp"
#include "enemies/Canon.hpp"
#include "enemies/DestruyendoPico.hpp"
#include "enemies/EnemigoPesadilla.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/ObjetoFalling.hpp"
#include "enemies/ObjetoPersiguiendoPlayer.hpp"
#include "enemies/PicoQueCae.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

void register_enemy_components(Registry& registry) {
    // Patrolling and chasing enemies
    registry.Add<EnemyController>("EnemyController");
    registry.Add<BichoEnemigo>("BichoEnemigo");
    registry.Add<EnemigoPesadilla>("EnemigoPesadilla");
    registry.Add<ObjetoPersiguiendoPlayer>("ObjetoPersiguiendoPlayer");

    // Cannons, chains and falling hazards
    registry.Add<Canon>("Canon");
    registry.Add<BolaDeCanon>("BolaDeCanon");
    registry.Add<CadenaBolaDeHierro>("CadenaBolaDeHierro");
    registry.Add<PicoQueCae>("PicoQueCae");
    registry.Add<DestruyendoPico>("DestruyendoPico");
    registry.Add<ObjetoFalling>("ObjetoFalling");
}

}  // namespace lumbre
