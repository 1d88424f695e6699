/*
 * Registers the save manager's class under its text name with the registry it is given.
 */
#include "persistence/Registration.hpp"

#include "persistence/ManagerDeDatosGuardados.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

void register_persistence_components(Registry& registry) {
    registry.Add<ManagerDeDatosGuardados>("ManagerDeDatosGuardados");
}

}  // namespace lumbre
