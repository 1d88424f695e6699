#pragma once
// One registration function per subsystem; each lists its component classes.

namespace lumbre {
class Registry;

void register_physics_components(Registry& registry);       // backends/box2d
void register_presentation_components(Registry& registry);  // engine/presentation
void register_audio_components(Registry& registry);         // engine/audio
void register_desktop_components(Registry& registry);       // backends/desktop

/// Every class of the engine and the game.
void register_all_components(Registry& registry);
}  // namespace lumbre
