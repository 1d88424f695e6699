#pragma once
// Input as the game sees it: keys, the virtual buttons "A_Button" / "B_Button" / "Pausa_Button"
// and the virtual axis "Horizontal". Every source (keyboard, gamepad, touch controls, input
// scripts) feeds the same names; the engine latches them once per frame. An interruption (the
// window lost focus, a gamepad was unplugged) reads for one frame, so a level can pause. Key::Up
// and Key::B stand for the jump and action keys, which follow the player's key bindings.

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace lumbre {

enum class Key { Up, Down, Left, Right, A, D, W, B, Space, Escape, Enter, F11, P, Count };

/// The kinds of device a player plays with; prompts and the on-screen controls follow the last used.
enum class InputDevice { Keyboard, Gamepad, Touch };

class Settings;

/// What a prompt calls the key or button bound to a virtual action ("Horizontal", "A_Button",
/// "B_Button", "Pausa_Button") on a device, e.g. "B" on the keyboard, "X" on a gamepad. Keyboard
/// names follow the player's key bindings in `settings`, in English or Spanish.
std::string ControlName(std::string_view action, InputDevice device, const Settings& settings, bool english);

class Input {
public:
    // --- what game code reads -------------------------------------------------------------
    bool GetKey(Key k) const { return keys_[idx(k)].held; }
    bool GetKeyDown(Key k) const { return keys_[idx(k)].down; }
    bool GetKeyUp(Key k) const { return keys_[idx(k)].up; }
    /// Virtual buttons by name ("A_Button", "B_Button"); unknown names are never pressed.
    bool GetButton(std::string_view name) const { return button(name).held; }
    bool GetButtonDown(std::string_view name) const { return button(name).down; }
    bool GetButtonUp(std::string_view name) const { return button(name).up; }
    /// Virtual axis by name ("Horizontal"), in [-1, 1]: the source with the largest magnitude wins.
    float GetAxis(std::string_view name) const;
    /// The name of a keyboard key that went down this frame ("K", "Left"), or "" (key re-binding).
    const std::string& keyNameDown() const { return keyNameDown_; }
    /// The player was interrupted since the last frame (focus lost, gamepad unplugged).
    bool Interrupted() const { return interrupted_; }
    /// The device used last; touch until a source says otherwise (the game is made for phones).
    InputDevice lastDevice() const { return lastDevice_; }

    // --- what the engine and the input sources write ---------------------------------------
    /// A source reports a key held or released; presses between two frames still count once.
    void SetKey(Key k, bool held);
    /// `source` tells apart the feeders of one button (keyboard, pad, touch, script).
    void SetButton(std::string_view name, std::string_view source, bool held);
    void SetAxis(std::string_view name, std::string_view source, float value);
    /// A keyboard key went down, by name; the last one before a frame is that frame's keyNameDown.
    void ReportKeyName(std::string name) { pendingKeyName_ = std::move(name); }
    void ReportInterruption() { pendingInterruption_ = true; }
    void ReportDevice(InputDevice device) { lastDevice_ = device; }
    /// Latches this frame's went-down / went-up edges from what the sources reported.
    void BeginFrame();

private:
    struct State {
        bool held = false, down = false, up = false;
        bool pendingDown = false, pendingUp = false;  // edges seen since the last frame
        bool rawHeld = false;
    };
    struct Button {
        State state;
        std::unordered_map<std::string, bool> sources;
    };
    static std::size_t idx(Key k) { return static_cast<std::size_t>(k); }
    const State& button(std::string_view name) const;
    static void Report(State& s, bool held);
    static void Latch(State& s);

    std::array<State, static_cast<std::size_t>(Key::Count)> keys_{};
    std::unordered_map<std::string, Button> buttons_;
    std::unordered_map<std::string, std::unordered_map<std::string, float>> axes_;
    std::string keyNameDown_, pendingKeyName_;
    bool interrupted_ = false, pendingInterruption_ = false;
    InputDevice lastDevice_ = InputDevice::Touch;
};

}  // namespace lumbre
