#include "progression/Registration.hpp"

#include "platform/Registry.hpp"
#include "progression/DesbloqueandoCinematicas.hpp"
#include "progression/GestorDeNiveles.hpp"
#include "progression/MapaDeEscenariosManager.hpp"
#include "progression/MisionesDiarias.hpp"
#include "progression/MisionesDiariasGUI.hpp"
#include "progression/PaginasWeb.hpp"

namespace lumbre {

void register_progression_components(Registry& registry) {
    // Level flow and map
    registry.Add<GestorDeNiveles>("GestorDeNiveles");
    registry.Add<MapaDeEscenariosManager>("MapaDeEscenariosManager");

    // Daily missions
    registry.Add<MisionesDiarias>("MisionesDiarias");
    registry.Add<MisionesDiariasGUI>("MisionesDiariasGUI");

    // Cinematics unlock and web links
    registry.Add<DesbloqueandoCinematicas>("DesbloqueandoCinematicas");
    registry.Add<PaginasWeb>("PaginasWeb");
}

}  // namespace lumbre
