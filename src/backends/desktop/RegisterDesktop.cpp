#include "backends/desktop/AdvertPanel.hpp"
#include "engine/Registration.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

void register_desktop_components(Registry& registry) {
    // The stand-ins' own screens.
    registry.Add<desktop::AdvertPanel>("AdvertPanel");
}

}  // namespace lumbre
