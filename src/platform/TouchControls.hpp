#pragma once
// On-screen controls for touch play, placed on a canvas of a level scene: a left/right pad that
// feeds the axis "Horizontal" and two round buttons that feed "A_Button" (jump) and "B_Button"
// (action). Several fingers work at once (run and jump); the mouse works too. They show while
// touch is the device used last: on a desktop they wait for the first touch and hide again when
// a key or a gamepad is used. Positions are in logical screen pixels (1280×720, y down).

#include <cstdint>
#include <map>

#include "platform/Assets.hpp"
#include "platform/Component.hpp"
#include "platform/Math.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class TouchControls final : public Component {
public:
    Vec2 padCentre{200, 610};
    Vec2 padSize{320, 150};     // the left half runs left, the right half runs right
    Vec2 aCentre{1170, 600};
    Vec2 bCentre{1020, 650};
    float buttonRadius = 70;
    float opacity = 0.45f;      // alpha of the controls at rest; held controls draw opaque
    SpriteRef leftSprite, rightSprite, aSprite, bSprite;  // null = drawn shapes
    SpriteRef leftPressedSprite, rightPressedSprite, aPressedSprite, bPressedSprite;  // null = the sprite above

    /// The player's choice in the settings store "controlesTactiles": 0 = auto (shown while touch is
    /// the device used last; a desktop starts on the keyboard), 1 = always, 2 = never.
    static constexpr const char* kModeKey = "controlesTactiles";
    enum class Mode { Auto = 0, Always = 1, Never = 2 };
    /// The controls are drawn and take touches now.
    bool shown() const;

    enum class Control { None, Pad, A, B };
    /// The control under a logical point.
    Control ControlAt(Vec2 point) const;
    /// A pointer goes down; true when it landed on a control, which it then holds until it is released.
    bool PointerDown(std::int64_t pointer, Vec2 point);
    /// A held pointer moved (a finger sliding across the pad changes direction).
    void PointerMove(std::int64_t pointer, Vec2 point);
    void PointerUp(std::int64_t pointer);

    bool leftHeld() const { return axis_ < 0; }
    bool rightHeld() const { return axis_ > 0; }
    bool held(Control c) const;
    /// Lets go of what is held once they hide.
    void Update() override;
    void OnDisable() override;
    static void Describe(ClassBuilder<TouchControls>& c);

private:
    struct Hold {
        Control control = Control::None;
        float x = 0;
        std::uint64_t serial = 0;  // the latest pad touch decides the direction
    };
    void Publish();

    std::map<std::int64_t, Hold> holds_;
    std::uint64_t serial_ = 0;
    float axis_ = 0;
};

}  // namespace lumbre
