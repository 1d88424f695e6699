#pragma once
// The camera and sound component classes, listed in camera_sound/RegisterCameraSound.cpp.

namespace lumbre {
class Registry;
void register_camera_sound_components(Registry& registry);
}  // namespace lumbre
