/*
 * Ties the enemy, hazard, boss and challenge classes to the text names they are registered under.
 * A single function makes one Add call per class on the registry it is given and keeps no state of
 * its own.
 */
#include "enemies/Registration.hpp"

#include "enemies/AccionFinalNivel5.hpp"
#include "enemies/BarraDeEnergiaMano.hpp"
#include "enemies/BichoEnemigo.hpp"
#include "enemies/BolaDeCanon.hpp"
#include "enemies/CadenaBolaDeHierro.hpp"
#include "enemies/Canon.hpp"
#include "enemies/CaraCuerpoEnemigoFinal.hpp"
#include "enemies/DamageAlEnemigo.hpp"
#include "enemies/DesafioDeNivel5.hpp"
#include "enemies/DesafioFInalDeNivel.hpp"
#include "enemies/DesafioFinalNivel3.hpp"
#include "enemies/DestruyendoPico.hpp"
#include "enemies/EnemigoPesadilla.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/ManosEnemigoFinal.hpp"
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

    // Final boss
    registry.Add<CaraCuerpoEnemigoFinal>("CaraCuerpoEnemigoFinal");
    registry.Add<ManosEnemigoFinal>("ManosEnemigoFinal");
    registry.Add<BarraDeEnergiaMano>("BarraDeEnergiaMano");

    // Spawned attack objects
    registry.Add<DamageAlEnemigo>("DamageAlEnemigo");

    // Level challenges
    registry.Add<DesafioFInalDeNivel>("DesafioFInalDeNivel");
    registry.Add<DesafioFinalNivel3>("DesafioFinalNivel3");
    registry.Add<DesafioDeNivel5>("DesafioDeNivel5");
    registry.Add<AccionFinalNivel5>("AccionFinalNivel5");
}

}  // namespace lumbre
