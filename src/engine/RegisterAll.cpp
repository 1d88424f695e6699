#include "camera_sound/Registration.hpp"
#include "core/Registration.hpp"
#include "enemies/Registration.hpp"
#include "engine/Registration.hpp"
#include "language/Registration.hpp"
#include "level/Registration.hpp"
#include "persistence/Registration.hpp"
#include "platform/Registry.hpp"
#include "progression/Registration.hpp"

namespace lumbre {

void register_all_components(Registry& registry) {
    // The engine's own components: physics, pictures and interface, sound.
    register_physics_components(registry);
    register_presentation_components(registry);
    register_audio_components(registry);
    // The desktop stand-ins' own screens.
    register_desktop_components(registry);
    // The game, by subsystem.
    register_core_components(registry);
    register_persistence_components(registry);
    register_camera_sound_components(registry);
    register_progression_components(registry);
    register_level_components(registry);
    register_enemy_components(registry);
    register_language_components(registry);
}

}  // namespace lumbre
