#include "backends/sdl/DeviceInput.hpp"

#include <cmath>
#include <optional>

#include "engine/presentation/UiLayout.hpp"

namespace lumbre::sdl {

namespace {

constexpr const char* kKeyboard = "keyboard";
constexpr const char* kGamepad = "gamepad";
constexpr float kStickDeadZone = 0.25f;  // of the stick's full travel
constexpr float kStickRange = 32767.0f;
// A stick just past its dead zone already runs: the heroine's feet grip the ground, and less than
// about three quarters of the run force would not move her at all.
constexpr float kStickLeastRun = 0.75f;

std::optional<lumbre::Key> KeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_UP: return lumbre::Key::Up;
        case SDL_SCANCODE_DOWN: return lumbre::Key::Down;
        case SDL_SCANCODE_LEFT: return lumbre::Key::Left;
        case SDL_SCANCODE_RIGHT: return lumbre::Key::Right;
        case SDL_SCANCODE_A: return lumbre::Key::A;
        case SDL_SCANCODE_D: return lumbre::Key::D;
        case SDL_SCANCODE_W: return lumbre::Key::W;
        case SDL_SCANCODE_B: return lumbre::Key::B;
        case SDL_SCANCODE_SPACE: return lumbre::Key::Space;
        case SDL_SCANCODE_ESCAPE: return lumbre::Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return lumbre::Key::Enter;
        case SDL_SCANCODE_F11: return lumbre::Key::F11;
        case SDL_SCANCODE_P: return lumbre::Key::P;
        default: return std::nullopt;
    }
}

float Stick(Sint16 raw) {
    const float v = Clamp(float(raw) / kStickRange, -1.0f, 1.0f);
    if (std::abs(v) < kStickDeadZone) return 0;
    const float tilt = (std::abs(v) - kStickDeadZone) / (1 - kStickDeadZone);
    return std::copysign(kStickLeastRun + (1 - kStickLeastRun) * tilt, v);
}

// The renderer's logical size already maps touches into its letterboxed picture, in fractions.
Vec2 FingerPoint(const SDL_TouchFingerEvent& f) {
    return {f.x * float(engine::kLogicalWidth), f.y * float(engine::kLogicalHeight)};
}

}  // namespace

DeviceInput::~DeviceInput() {
    for (auto& [_, pad] : pads_) SDL_GameControllerClose(pad);
}

void DeviceInput::Handle(engine::Engine& engine, const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.type == SDL_KEYDOWN) engine.mutableInput().ReportDevice(InputDevice::Keyboard);
            if (!e.key.repeat) Key(engine, e.key.keysym.scancode, e.type == SDL_KEYDOWN);
            return;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
                engine.mutableInput().ReportInterruption();
            }
            PublishPads(engine);
            return;
        case SDL_CONTROLLERBUTTONDOWN:
            engine.mutableInput().ReportDevice(InputDevice::Gamepad);
            PublishPads(engine);
            return;
        case SDL_CONTROLLERAXISMOTION:
            if (std::abs(Stick(e.caxis.value)) > 0) engine.mutableInput().ReportDevice(InputDevice::Gamepad);
            PublishPads(engine);
            return;
        case SDL_CONTROLLERBUTTONUP:
            PublishPads(engine);
            return;
        // Mouse coordinates arrive in logical pixels: the renderer's logical size maps them.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            const Vec2 p{float(e.button.x), float(e.button.y)};
            if (e.type == SDL_MOUSEBUTTONDOWN) pointers_.Down(engine, engine::PointerRouter::kMouse, p);
            else pointers_.Up(engine, engine::PointerRouter::kMouse, p);
            return;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                pointers_.Move(engine::PointerRouter::kMouse, {float(e.motion.x), float(e.motion.y)});
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            const Vec2 p = FingerPoint(e.tfinger);
            if (e.type == SDL_FINGERDOWN) {
                engine.mutableInput().ReportDevice(InputDevice::Touch);
                pointers_.Down(engine, e.tfinger.fingerId, p);
            }
            else if (e.type == SDL_FINGERUP) pointers_.Up(engine, e.tfinger.fingerId, p);
            else pointers_.Move(e.tfinger.fingerId, p);
            return;
        }
        default: return;
    }
}

void DeviceInput::Key(engine::Engine& engine, SDL_Scancode code, bool down) {
    if (code < 0 || code >= SDL_NUM_SCANCODES) return;
    held_[code] = down;
    if (const auto key = KeyOf(code)) engine.mutableInput().SetKey(*key, down);
    PublishKeyboard(engine);
}

void DeviceInput::ReleaseKeys(engine::Engine& engine) {
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code)
        if (held_[code]) Key(engine, static_cast<SDL_Scancode>(code), false);
}

void DeviceInput::PublishKeyboard(engine::Engine& engine) {
    const bool left = held_[SDL_SCANCODE_LEFT] || held_[SDL_SCANCODE_A];
    const bool right = held_[SDL_SCANCODE_RIGHT] || held_[SDL_SCANCODE_D];
    Input& input = engine.mutableInput();
    input.SetAxis("Horizontal", kKeyboard, float(right) - float(left));
    input.SetButton("A_Button", kKeyboard, held_[SDL_SCANCODE_UP] || held_[SDL_SCANCODE_W] || held_[SDL_SCANCODE_SPACE]);
    input.SetButton("B_Button", kKeyboard, held_[SDL_SCANCODE_B]);
    input.SetButton("Pausa_Button", kKeyboard, held_[SDL_SCANCODE_ESCAPE] || held_[SDL_SCANCODE_P]);
}

void DeviceInput::PublishPads(engine::Engine& engine) {
    float axis = 0;
    bool a = false, b = false, start = false;
    for (const auto& [_, pad] : pads_) {
        float v = Stick(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
        const int dpad = SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) -
                         SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        if (dpad != 0) v = float(dpad);
        if (std::abs(v) > std::abs(axis)) axis = v;
        a = a || SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_A);
        b = b || SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_X) ||
            SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_B);
        start = start || SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_START);
    }
    Input& input = engine.mutableInput();
    input.SetAxis("Horizontal", kGamepad, axis);
    input.SetButton("A_Button", kGamepad, a);
    input.SetButton("B_Button", kGamepad, b);
    input.SetButton("Pausa_Button", kGamepad, start);
}

}  // namespace lumbre::sdl
