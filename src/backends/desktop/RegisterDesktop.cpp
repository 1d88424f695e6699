/*
 * Enters the desktop backend's own screens in the registry, each under a name equal to its class
 * name without the namespace, in one call.
 */
#include "backends/desktop/AdvertPanel.hpp"
#include "backends/desktop/OptionsLauncher.hpp"
#include "backends/desktop/OptionsScreen.hpp"
#include "engine/Registration.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

void register_desktop_components(Registry& registry) {
    // The stand-ins' own screens.
    registry.Add<desktop::AdvertPanel>("AdvertPanel");
    registry.Add<desktop::OptionsScreen>("OptionsScreen");
    registry.Add<desktop::OptionsLauncher>("OptionsLauncher");
}

}  // namespace lumbre
