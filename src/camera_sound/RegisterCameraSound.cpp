/*
 * Adds the seven camera and sound component classes to the registry it is handed, each under a
 * string equal to its class name.
 */
#include "camera_sound/Registration.hpp"

#include "camera_sound/CamaraPuertaCorazon.hpp"
#include "camera_sound/CamaraVirtualTrigger.hpp"
#include "camera_sound/CameraFollow.hpp"
#include "camera_sound/EscenLine.hpp"
#include "camera_sound/MusicaMenuNoDestruible.hpp"
#include "camera_sound/ParallaxEfecto.hpp"
#include "camera_sound/SonidoManagerExtras.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

// The strings are written out by hand, not derived from the types, so a renamed class does not
// change its registered name by itself.
void register_camera_sound_components(Registry& registry) {
    // Camera
    registry.Add<CameraFollow>("CameraFollow");
    registry.Add<CamaraPuertaCorazon>("CamaraPuertaCorazon");
    registry.Add<CamaraVirtualTrigger>("CamaraVirtualTrigger");
    registry.Add<ParallaxEfecto>("ParallaxEfecto");
    registry.Add<EscenLine>("EscenLine");

    // Music and sound managers
    registry.Add<MusicaMenuNoDestruible>("MusicaMenuNoDestruible");
    registry.Add<SonidoManagerExtras>("SonidoManagerExtras");
}

}  // namespace lumbre
