/*
 * Turns raw key, button and axis reports into per-frame input, and names the controls for
 * on-screen prompts. Key and button reports collect as pending edges between frames; BeginFrame
 * latches them, so down, up and held stay the same for the whole frame. Axis values skip that step
 * and can be read as soon as they are set. Buttons and axes keep one value per source, so that
 * several devices can drive the same name.
 */
#include "platform/Input.hpp"

#include <cmath>

#include "platform/KeyBindings.hpp"

namespace lumbre {

namespace {
/// A bound key as a prompt shows it: the arrow keys as arrows, the others by their label.
std::string KeyPrompt(const Settings& settings, GameAction action, bool english) {
    const std::string key = KeyBindings::Chosen(settings, action);
    static constexpr std::array<std::pair<std::string_view, const char*>, 4> kArrows{
        {{"Left", "\u2190"}, {"Right", "\u2192"}, {"Up", "\u2191"}, {"Down", "\u2193"}}};
    for (const auto& [name, arrow] : kArrows)
        if (name == key) return arrow;
    return KeyBindings::Label(key, english);
}

/// The keyboard keys of a virtual action as the player has bound them (the pause key is fixed).
std::string KeyboardName(std::string_view action, const Settings& settings, bool english) {
    // Both directions share one prompt: with the default keys it reads "← →".
    if (action == "Horizontal")
        return KeyPrompt(settings, GameAction::Left, english) + " " + KeyPrompt(settings, GameAction::Right, english);
    if (action == "A_Button") return KeyPrompt(settings, GameAction::Jump, english);
    if (action == "B_Button") return KeyPrompt(settings, GameAction::Action, english);
    if (action == "Pausa_Button") return "Esc";
    return std::string(action);
}
}  // namespace

std::string ControlName(std::string_view action, InputDevice device, const Settings& settings, bool english) {
    if (device == InputDevice::Keyboard) return KeyboardName(action, settings, english);
    struct Nombres {
        std::string_view action, gamepad, touch;
    };
    static constexpr Nombres kNombres[] = {
        {"Horizontal", "\u25C0 \u25B6", "\u25C0 \u25B6"},
        {"A_Button", "A", "A"},
        {"B_Button", "X", "B"},
        {"Pausa_Button", "Start", "II"},
    };
    // A device that is neither keyboard nor gamepad gets the touch name. An action not in the
    // table is shown under its own name.
    for (const Nombres& n : kNombres)
        if (n.action == action) return std::string(device == InputDevice::Gamepad ? n.gamepad : n.touch);
    return std::string(action);
}

const Input::State& Input::button(std::string_view name) const {
    // The result is a reference, so the state for an unknown name must outlive the call. Looking a
    // name up adds no entry.
    static const State kNever{};
    auto it = buttons_.find(std::string(name));
    return it == buttons_.end() ? kNever : it->second.state;
}

// The source pushed furthest wins, whatever its sign: 0.4 and -0.9 give -0.9. Sources are not
// added up, and the result is clamped to -1..1.
float Input::GetAxis(std::string_view name) const {
    auto it = axes_.find(std::string(name));
    if (it == axes_.end()) return 0.0f;
    float best = 0.0f;
    for (const auto& [source, value] : it->second)
        if (std::fabs(value) > std::fabs(best)) best = value;
    return std::max(-1.0f, std::min(1.0f, best));
}

// Only a change against rawHeld marks an edge, so repeated reports of the same state count once.
// Edges stay pending until Latch, even if the key has changed back by then.
void Input::Report(State& s, bool held) {
    if (held && !s.rawHeld) s.pendingDown = true;
    if (!held && s.rawHeld) s.pendingUp = true;
    s.rawHeld = held;
}

void Input::Latch(State& s) {
    s.down = s.pendingDown;
    s.up = s.pendingUp;
    // A press and release between two frames still reads as held for the frame it went down.
    s.held = s.rawHeld || s.down;
    s.pendingDown = s.pendingUp = false;
}

void Input::SetKey(Key k, bool held) { Report(keys_[idx(k)], held); }

void Input::SetButton(std::string_view name, std::string_view source, bool held) {
    Button& b = buttons_[std::string(name)];
    b.sources[std::string(source)] = held;
    // The button is held while any source holds it, so letting go on one device gives no release
    // while another still presses.
    bool any = false;
    for (const auto& [src, h] : b.sources) any = any || h;
    Report(b.state, any);
}

void Input::SetAxis(std::string_view name, std::string_view source, float value) {
    axes_[std::string(name)][std::string(source)] = value;
}

void Input::BeginFrame() {
    for (auto& k : keys_) Latch(k);
    for (auto& [name, b] : buttons_) Latch(b.state);
    keyNameDown_ = std::move(pendingKeyName_);
    // A moved-from string has unspecified content, so it is emptied to keep the name from showing
    // up again next frame.
    pendingKeyName_.clear();
    interrupted_ = pendingInterruption_;
    pendingInterruption_ = false;
}

}  // namespace lumbre
