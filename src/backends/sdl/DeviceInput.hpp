#pragma once
// Keyboard, gamepads, mouse and touch from SDL events into the engine's input and interface.
//   keyboard: ← → / A D → "Horizontal"; ↑, W, Space → "A_Button"; B → "B_Button" (the keys follow
//             the player's bindings); Esc, P → "Pausa_Button"; keys by name; arrows, Tab,
//             Enter/Space, Esc move the menu focus
//   gamepad:  left stick (with a dead zone) and d-pad → "Horizontal"; south → "A_Button";
//             west or east → "B_Button"; Start → "Pausa_Button"; d-pad / stick, A, B move the
//             menu focus; pads may come and go while the game runs (one unplugged is an
//             interruption)
//   pointers: the mouse and every finger press buttons and hold the touch controls; a click that
//             SDL also reports in the other form (mouse as touch, touch as mouse) counts once.

#include <SDL2/SDL.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/presentation/PointerRouter.hpp"

namespace lumbre::sdl {

class DeviceInput {
public:
    /// `keyboardSource` names this keyboard among the feeders of the virtual buttons and axis (an
    /// input script's keys are a keyboard of their own beside the real one).
    explicit DeviceInput(std::string keyboardSource = "keyboard") : keyboardSource_(std::move(keyboardSource)) {}
    ~DeviceInput();
    DeviceInput(const DeviceInput&) = delete;
    DeviceInput& operator=(const DeviceInput&) = delete;

    /// Handles one event; events that are not input pass by.
    void Handle(engine::Engine& engine, const SDL_Event& event);
    /// Lets go of every key (the window lost focus and will not see the releases).
    void ReleaseKeys(engine::Engine& engine);

private:
    void Key(engine::Engine& engine, SDL_Scancode code, bool down);
    void PublishKeyboard(engine::Engine& engine);
    void PublishPads(engine::Engine& engine);
    bool AnyHeld(const std::vector<std::string>& keyNames) const;

    std::string keyboardSource_;
    std::array<bool, SDL_NUM_SCANCODES> held_{};
    bool publishedJump_ = false, publishedAction_ = false;  // the Up and B keys as last set
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    engine::PointerRouter pointers_;
};

}  // namespace lumbre::sdl
