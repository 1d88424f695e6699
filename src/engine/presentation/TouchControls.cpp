/*
 * Turns fingers on the on-screen pad and the A and B buttons into game input. PointerDown,
 * PointerMove and PointerUp keep one hold per pointer in holds_, and Publish derives the
 * horizontal axis and both button states from those holds. Whatever changes the holds must call
 * Publish afterwards, or the input keeps the old state.
 */
#include "platform/TouchControls.hpp"

#include "engine/Engine.hpp"
#include "platform/Registry.hpp"
#include "platform/Services.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr const char* kSource = "touch";

bool InCircle(Vec2 p, Vec2 centre, float radius) {
    const Vec2 d = p - centre;
    // Comparing squares avoids a square root; a point on the rim counts as inside.
    return d.x * d.x + d.y * d.y <= radius * radius;
}
}  // namespace

// Where areas overlap, A wins over B and both win over the pad.
TouchControls::Control TouchControls::ControlAt(Vec2 p) const {
    if (InCircle(p, aCentre, buttonRadius)) return Control::A;
    if (InCircle(p, bCentre, buttonRadius)) return Control::B;
    const Vec2 d = p - padCentre;
    if (std::abs(d.x) <= padSize.x / 2 && std::abs(d.y) <= padSize.y / 2) return Control::Pad;
    return Control::None;
}

// If the controls stop being shown while fingers are down, this lets go of everything, so no
// direction or button stays pressed.
void TouchControls::Update() {
    if (shown() || holds_.empty()) return;
    holds_.clear();
    Publish();
}

bool TouchControls::PointerDown(std::int64_t pointer, Vec2 point) {
    if (!shown()) return false;
    const Control c = ControlAt(point);
    if (c == Control::None) return false;
    // The rising serial records which finger came down last, for Publish to choose by.
    holds_[pointer] = Hold{c, point.x, ++serial_};
    Publish();
    return true;
}

void TouchControls::PointerMove(std::int64_t pointer, Vec2 point) {
    auto it = holds_.find(pointer);
    // Only pad holds follow the finger, and they are not tested against the pad's area again:
    // sliding past its edge keeps steering, while A and B stay held wherever the finger goes.
    if (it == holds_.end() || it->second.control != Control::Pad) return;
    it->second.x = point.x;
    Publish();
}

void TouchControls::PointerUp(std::int64_t pointer) {
    if (holds_.erase(pointer) > 0) Publish();
}

bool TouchControls::shown() const {
    switch (static_cast<Mode>(world().settings().GetInt(kModeKey, 0))) {
        case Mode::Always: return true;
        case Mode::Never: return false;
        // Other modes show the controls only while touch was the last device used.
        default: return world().input().lastDevice() == InputDevice::Touch;
    }
}

bool TouchControls::held(Control c) const {
    for (const auto& [_, hold] : holds_)
        if (hold.control == c) return true;
    return false;
}

void TouchControls::OnDisable() {
    holds_.clear();
    Publish();
}

// The newest pad finger decides the axis; when it lifts, an older one still down takes over. With
// padCentre.x at 150, x 149 gives -1 and x 150 gives 1.
void TouchControls::Publish() {
    const Hold* pad = nullptr;
    for (const auto& [_, hold] : holds_)
        if (hold.control == Control::Pad && (!pad || hold.serial > pad->serial)) pad = &hold;
    axis_ = !pad ? 0.0f : (pad->x < padCentre.x ? -1.0f : 1.0f);
    Input& input = engine::EngineOf(*this).mutableInput();
    input.SetAxis("Horizontal", kSource, axis_);
    input.SetButton("A_Button", kSource, held(Control::A));
    input.SetButton("B_Button", kSource, held(Control::B));
}

void TouchControls::Describe(ClassBuilder<TouchControls>& c) {
    c.field("padCentre", &TouchControls::padCentre)
        .field("padSize", &TouchControls::padSize)
        .field("aCentre", &TouchControls::aCentre)
        .field("bCentre", &TouchControls::bCentre)
        .field("buttonRadius", &TouchControls::buttonRadius)
        .field("opacity", &TouchControls::opacity)
        .field("leftSprite", &TouchControls::leftSprite)
        .field("rightSprite", &TouchControls::rightSprite)
        .field("aSprite", &TouchControls::aSprite)
        .field("bSprite", &TouchControls::bSprite)
        .field("leftPressedSprite", &TouchControls::leftPressedSprite)
        .field("rightPressedSprite", &TouchControls::rightPressedSprite)
        .field("aPressedSprite", &TouchControls::aPressedSprite)
        .field("bPressedSprite", &TouchControls::bPressedSprite);
}

}  // namespace lumbre
