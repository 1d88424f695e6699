#include "enemies/Registration.hpp"

#include "enemies/BolaDeCanon.hpp"
#include "enemies/CadenaBolaDeHierro.hpp"
#include "enemies/Canon.hpp"
#include "enemies/DestruyendoPico.hpp"
#include "enemies/ObjetoFalling.hpp"
#include "enemies/PicoQueCae.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

void register_enemy_components(Registry& registry) {
    // Patrolling and chasing enemies
    // Cannons, chains and falling hazards
    registry.Add<Canon>("Canon");
    registry.Add<BolaDeCanon>("BolaDeCanon");
    registry.Add<CadenaBolaDeHierro>("CadenaBolaDeHierro");
    registry.Add<PicoQueCae>("PicoQueCae");
    registry.Add<DestruyendoPico>("DestruyendoPico");
    registry.Add<ObjetoFalling>("ObjetoFalling");
}

}  // namespace lumbre
