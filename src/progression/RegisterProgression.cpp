/*
 * Hands the registry the thirteen component classes of progression, each under a name string. The
 * header of each class is included because Add takes the class itself as its template argument.
 */
#include "progression/Registration.hpp"

#include "platform/Registry.hpp"
#include "progression/AdManager.hpp"
#include "progression/AvisoRecompensaDiaria.hpp"
#include "progression/DesbloqueandoCinematicas.hpp"
#include "progression/GestorDeNiveles.hpp"
#include "progression/MapaDeEscenariosManager.hpp"
#include "progression/MarcosManager.hpp"
#include "progression/MisionesDiarias.hpp"
#include "progression/MisionesDiariasGUI.hpp"
#include "progression/NotificationManager.hpp"
#include "progression/PaginasWeb.hpp"
#include "progression/TiendaManager.hpp"
#include "progression/TimeManager.hpp"
#include "progression/VitrinaDeTienda.hpp"

namespace lumbre {

// Each name equals its class name but is a separate string: renaming a class does not change it,
// and whatever looks the component up by name follows the string. A new progression component
// needs its include and one line here.
void register_progression_components(Registry& registry) {
    // Level flow and map
    registry.Add<GestorDeNiveles>("GestorDeNiveles");
    registry.Add<MapaDeEscenariosManager>("MapaDeEscenariosManager");

    // Shop
    registry.Add<TiendaManager>("TiendaManager");
    registry.Add<VitrinaDeTienda>("VitrinaDeTienda");

    // Daily missions
    registry.Add<MisionesDiarias>("MisionesDiarias");
    registry.Add<MisionesDiariasGUI>("MisionesDiariasGUI");
    registry.Add<AvisoRecompensaDiaria>("AvisoRecompensaDiaria");

    // Rewarded adverts
    registry.Add<AdManager>("AdManager");

    // Local notifications
    registry.Add<NotificationManager>("NotificationManager");

    // Cinematics unlock and web links
    registry.Add<DesbloqueandoCinematicas>("DesbloqueandoCinematicas");
    registry.Add<PaginasWeb>("PaginasWeb");

    // Reward chest and reward frames
    registry.Add<TimeManager>("TimeManager");
    registry.Add<MarcosManager>("MarcosManager");
}

}  // namespace lumbre
