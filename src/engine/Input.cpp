#include "platform/Input.hpp"

#include <cmath>

namespace lumbre {

std::string ControlName(std::string_view action, InputDevice device) {
    struct Nombres {
        std::string_view action, keyboard, gamepad, touch;
    };
    static constexpr Nombres kNombres[] = {
        {"Horizontal", "\u2190 \u2192", "\u25C0 \u25B6", "\u25C0 \u25B6"},
        {"A_Button", "\u2191", "A", "A"},
        {"B_Button", "B", "X", "B"},
        {"Pausa_Button", "Esc", "Start", "II"},
    };
    for (const Nombres& n : kNombres) {
        if (n.action != action) continue;
        switch (device) {
            case InputDevice::Keyboard: return std::string(n.keyboard);
            case InputDevice::Gamepad: return std::string(n.gamepad);
            case InputDevice::Touch: return std::string(n.touch);
        }
    }
    return std::string(action);
}

const Input::State& Input::button(std::string_view name) const {
    static const State kNever{};
    auto it = buttons_.find(std::string(name));
    return it == buttons_.end() ? kNever : it->second.state;
}

float Input::GetAxis(std::string_view name) const {
    auto it = axes_.find(std::string(name));
    if (it == axes_.end()) return 0.0f;
    float best = 0.0f;
    for (const auto& [source, value] : it->second)
        if (std::fabs(value) > std::fabs(best)) best = value;
    return std::max(-1.0f, std::min(1.0f, best));
}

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
    pendingKeyName_.clear();
    interrupted_ = pendingInterruption_;
    pendingInterruption_ = false;
}

}  // namespace lumbre
