#include "progression/Registration.hpp"

#include "platform/Registry.hpp"
#include "progression/GestorDeNiveles.hpp"
#include "progression/MapaDeEscenariosManager.hpp"
#include "progression/MarcosManager.hpp"
#include "progression/MisionesDiarias.hpp"
#include "progression/MisionesDiariasGUI.hpp"
#include "progression/TimeManager.hpp"

namespace lumbre {

void register_progression_components(Registry& registry) {
    // Level flow and map
    registry.Add<GestorDeNiveles>("GestorDeNiveles");
    registry.Add<MapaDeEscenariosManager>("MapaDeEscenariosManager");

    // Daily missions
    registry.Add<MisionesDiarias>("MisionesDiarias");
    registry.Add<MisionesDiariasGUI>("MisionesDiariasGUI");

    // Reward chest and reward frames
    registry.Add<TimeManager>("TimeManager");
    registry.Add<MarcosManager>("MarcosManager");
}

}  // namespace lumbre
