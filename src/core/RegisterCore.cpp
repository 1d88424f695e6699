/*
 * Enters the core's component classes in the registry supplied by the caller, one Add call per
 * class, each under a text name matching the class.
 */
#include "core/Registration.hpp"

#include "core/CheckGround.hpp"
#include "core/CheckPoint.hpp"
#include "core/Collectables.hpp"
#include "core/DamageChuzos.hpp"
#include "core/GameMaster.hpp"
#include "core/NumerosPlayerObjetos.hpp"
#include "core/ObjetosNoDestruibles.hpp"
#include "core/PersonajesManager.hpp"
#include "core/PlayerController.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

// The text name is written separately from the template argument, so renaming a class does not
// change the name it is registered under. A new core component needs its own call here.
void register_core_components(Registry& registry) {
    // Progress record and its companions
    registry.Add<ObjetosNoDestruibles>("ObjetosNoDestruibles");
    registry.Add<PersonajesManager>("PersonajesManager");
    registry.Add<NumerosPlayerObjetos>("NumerosPlayerObjetos");

    // The heroine
    registry.Add<PlayerController>("PlayerController");
    registry.Add<CheckGround>("CheckGround");

    // The level master
    registry.Add<GameMaster>("GameMaster");

    // Collectables, checkpoints and spikes
    registry.Add<Collectables>("Collectables");
    registry.Add<CheckPoint>("CheckPoint");
    registry.Add<DamageChuzos>("DamageChuzos");
}

}  // namespace lumbre
