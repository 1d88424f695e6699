#pragma once
// Prompts that name the player's own controls: the marks "{H}", "{A}" and "{B}" of a translated
// text become the run, jump and action controls of a device (keyboard keys as the player bound
// them, gamepad buttons or the on-screen buttons).

#include <string>

namespace lumbre {

class Settings;
class World;
enum class InputDevice;

/// `texto` with its marks naming the controls of `device`, in English or Spanish.
std::string ConControles(std::string texto, InputDevice device, const Settings& ajustes, bool ingles);
/// `texto` with its marks naming the controls of the device she was played with last, in the
/// language of the registered language manager.
std::string ConControlesActuales(std::string texto, World& world);

}  // namespace lumbre
