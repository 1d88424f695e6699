/*
 * Turns SDL events into the engine's keys, virtual buttons, axis and pointers. A key event updates
 * held_, and the keyboard's virtual buttons and axis are then worked out again from it; a gamepad
 * event makes every open pad in pads_ be read afresh. The two publish under separate source names.
 * Mouse and fingers go to one pointer router, each under its own id. Device events must be passed
 * in as well, since pads are opened and closed by them, and ReleaseKeys is needed when key
 * releases will be lost.
 */
#include "backends/sdl/DeviceInput.hpp"

#include <cmath>
#include <optional>

#include "engine/presentation/FocusNavigator.hpp"
#include "engine/presentation/UiLayout.hpp"
#include "platform/KeyBindings.hpp"

namespace lumbre::sdl {

namespace {

// All pads publish under this one name, so PublishPads has to merge them first.
constexpr const char* kGamepad = "gamepad";
constexpr float kStickDeadZone = 0.25f;  // of the stick's full travel
constexpr float kStickRange = 32767.0f;
// A stick just past its dead zone already runs: the heroine's feet grip the ground, and less than
// about three quarters of the run force would not move her at all.
constexpr float kStickLeastRun = 0.75f;
constexpr float kStickMenuTilt = 0.5f;   // of the stick's travel, to move the menu focus

// Up and B are the jump and action keys: they follow the bindings (PublishKeyboard).
std::optional<lumbre::Key> KeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_DOWN: return lumbre::Key::Down;
        case SDL_SCANCODE_LEFT: return lumbre::Key::Left;
        case SDL_SCANCODE_RIGHT: return lumbre::Key::Right;
        case SDL_SCANCODE_A: return lumbre::Key::A;
        case SDL_SCANCODE_D: return lumbre::Key::D;
        case SDL_SCANCODE_W: return lumbre::Key::W;
        case SDL_SCANCODE_SPACE: return lumbre::Key::Space;
        case SDL_SCANCODE_ESCAPE: return lumbre::Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return lumbre::Key::Enter;
        case SDL_SCANCODE_F11: return lumbre::Key::F11;
        case SDL_SCANCODE_P: return lumbre::Key::P;
        // A key not listed still goes into held_, where bindings and menus can find it.
        default: return std::nullopt;
    }
}

// Maps a raw axis value to 0 inside the dead zone and to 0.75 to 1 beyond it, keeping the sign.
// Raw 16384 is about 0.5 of the travel, a third of the way from 0.25 to 1, and gives about 0.83.
// The clamp is for -32768, which would otherwise come out just past -1.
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
            // Auto-repeat changes nothing that is held, so only real presses and releases go on.
            if (!e.key.repeat) Key(engine, e.key.keysym.scancode, e.type == SDL_KEYDOWN);
            return;
        case SDL_CONTROLLERDEVICEADDED:
            // On arrival `which` is a device index, on removal an instance id, so the map is keyed
            // by the instance id.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
                engine.mutableInput().ReportInterruption();
            }
            // Read again without the lost pad, or what it held would stay pressed.
            PublishPads(engine);
            return;
        case SDL_CONTROLLERBUTTONDOWN:
            engine.mutableInput().ReportDevice(InputDevice::Gamepad);
            PublishPads(engine);
            return;
        case SDL_CONTROLLERAXISMOTION:
            // A stick drifting inside its dead zone must not count as the player taking up the
            // gamepad.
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
            // Plain hovering is dropped: a move is passed on only while the left button is down.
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

// Notes the key in held_ before publishing, because PublishKeyboard reads its state from there.
// Keys listed in KeyOf are set whatever the bindings say, and only a press reports the SDL name.
void DeviceInput::Key(engine::Engine& engine, SDL_Scancode code, bool down) {
    // held_ is indexed by the code, so anything outside the array stops here.
    if (code < 0 || code >= SDL_NUM_SCANCODES) return;
    held_[code] = down;
    if (const auto key = KeyOf(code)) engine.mutableInput().SetKey(*key, down);
    if (down) engine.mutableInput().ReportKeyName(SDL_GetScancodeName(code));
    PublishKeyboard(engine);
}

// Bindings are looked up as SDL key names; one that SDL does not know gives SDL_SCANCODE_UNKNOWN
// and is passed over, and an empty list counts as not held.
bool DeviceInput::AnyHeld(const std::vector<std::string>& keyNames) const {
    for (const std::string& name : keyNames) {
        const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
        if (code != SDL_SCANCODE_UNKNOWN && held_[code]) return true;
    }
    return false;
}

// Goes through Key for each held key, so held_, the named keys and the virtual buttons are let go
// together.
void DeviceInput::ReleaseKeys(engine::Engine& engine) {
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code)
        if (held_[code]) Key(engine, static_cast<SDL_Scancode>(code), false);
}

// Works from everything held, not from the key that changed: with two keys bound to jump, letting
// go of one keeps the button down while the other is held. Changed bindings take effect the next
// time a key goes down or up.
void DeviceInput::PublishKeyboard(engine::Engine& engine) {
    const Settings& settings = engine.settings();
    const bool left = AnyHeld(KeyBindings::KeysFor(settings, GameAction::Left));
    const bool right = AnyHeld(KeyBindings::KeysFor(settings, GameAction::Right));
    const bool jump = AnyHeld(KeyBindings::KeysFor(settings, GameAction::Jump));
    const bool action = AnyHeld(KeyBindings::KeysFor(settings, GameAction::Action));
    Input& input = engine.mutableInput();
    // Both directions held give 1 - 1 = 0, so they cancel out.
    input.SetAxis("Horizontal", keyboardSource_, float(right) - float(left));
    input.SetButton("A_Button", keyboardSource_, jump);
    input.SetButton("B_Button", keyboardSource_, action);
    // Only changes: another feeder of these keys (an input script's own lines) keeps what it holds.
    if (jump != publishedJump_) input.SetKey(lumbre::Key::Up, jump);
    if (action != publishedAction_) input.SetKey(lumbre::Key::B, action);
    publishedJump_ = jump;
    publishedAction_ = action;
    input.SetButton("Pausa_Button", keyboardSource_, held_[SDL_SCANCODE_ESCAPE] || held_[SDL_SCANCODE_P]);

    // The menus: arrows, Tab / Shift+Tab, Enter or Space, Esc.
    const bool shift = held_[SDL_SCANCODE_LSHIFT] || held_[SDL_SCANCODE_RSHIFT];
    input.SetButton(engine::ui_nav::kUp, keyboardSource_, held_[SDL_SCANCODE_UP]);
    input.SetButton(engine::ui_nav::kDown, keyboardSource_, held_[SDL_SCANCODE_DOWN]);
    input.SetButton(engine::ui_nav::kLeft, keyboardSource_, held_[SDL_SCANCODE_LEFT]);
    input.SetButton(engine::ui_nav::kRight, keyboardSource_, held_[SDL_SCANCODE_RIGHT]);
    // Pressing Shift while Tab is held publishes again too, and swaps next for previous.
    input.SetButton(engine::ui_nav::kNext, keyboardSource_, held_[SDL_SCANCODE_TAB] && !shift);
    input.SetButton(engine::ui_nav::kPrevious, keyboardSource_, held_[SDL_SCANCODE_TAB] && shift);
    input.SetButton(engine::ui_nav::kSubmit, keyboardSource_,
                    held_[SDL_SCANCODE_RETURN] || held_[SDL_SCANCODE_KP_ENTER] || held_[SDL_SCANCODE_SPACE]);
    input.SetButton(engine::ui_nav::kCancel, keyboardSource_, held_[SDL_SCANCODE_ESCAPE]);
}

// Merges the open pads into one set of values: a button is down if any pad holds it, and the axis
// comes from the pad pushed furthest. With no pads left, the axis goes out as 0 and the buttons as
// released.
void DeviceInput::PublishPads(engine::Engine& engine) {
    float axis = 0;
    bool a = false, b = false, start = false, cancel = false;
    bool up = false, down = false, left = false, right = false;
    for (const auto& entry : pads_) {
        SDL_GameController* const pad = entry.second;
        const auto button = [pad](SDL_GameControllerButton which) { return SDL_GameControllerGetButton(pad, which) != 0; };
        const float stickY = Stick(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
        const float stickX = Stick(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
        up = up || button(SDL_CONTROLLER_BUTTON_DPAD_UP) || stickY < -kStickMenuTilt;
        down = down || button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || stickY > kStickMenuTilt;
        left = left || button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || stickX < -kStickMenuTilt;
        right = right || button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || stickX > kStickMenuTilt;
        cancel = cancel || button(SDL_CONTROLLER_BUTTON_B);
        float v = Stick(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
        const int dpad = SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) -
                         SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        // The d-pad gives -1, 0 or 1 and overrides the stick; left and right together give 0 and
        // leave the stick's value.
        if (dpad != 0) v = float(dpad);
        // The strongest push wins with its sign kept: 0.8 and -1 give -1, and on a tie the pad
        // read first stays.
        if (std::abs(v) > std::abs(axis)) axis = v;
        a = a || SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_A);
        // The B button serves twice: as the action here and as cancel above.
        b = b || SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_X) ||
            SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_B);
        start = start || SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_START);
    }
    Input& input = engine.mutableInput();
    input.SetAxis("Horizontal", kGamepad, axis);
    input.SetButton("A_Button", kGamepad, a);
    input.SetButton("B_Button", kGamepad, b);
    input.SetButton("Pausa_Button", kGamepad, start);
    // The menus: d-pad or stick, A chooses, B goes back.
    input.SetButton(engine::ui_nav::kUp, kGamepad, up);
    input.SetButton(engine::ui_nav::kDown, kGamepad, down);
    input.SetButton(engine::ui_nav::kLeft, kGamepad, left);
    input.SetButton(engine::ui_nav::kRight, kGamepad, right);
    input.SetButton(engine::ui_nav::kSubmit, kGamepad, a);
    input.SetButton(engine::ui_nav::kCancel, kGamepad, cancel);
}

}  // namespace lumbre::sdl
