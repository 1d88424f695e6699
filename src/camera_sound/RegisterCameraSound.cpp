#include "camera_sound/Registration.hpp"

#include "camera_sound/MusicaMenuNoDestruible.hpp"
#include "camera_sound/SonidoManagerExtras.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

void register_camera_sound_components(Registry& registry) {
    // Music and sound managers
    registry.Add<MusicaMenuNoDestruible>("MusicaMenuNoDestruible");
    registry.Add<SonidoManagerExtras>("SonidoManagerExtras");
}

}  // namespace lumbre
