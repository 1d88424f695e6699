#pragma once
// Keyboard and gamepad use of every screen, over the scenes' own buttons: one button holds the
// focus (drawn framed); arrows / d-pad / stick move it to the nearest button that way, Tab and
// Shift+Tab step through the buttons in order, Enter / Space / A choose it, Esc / B choose the
// screen's `cancel` button. A screen that has just appeared takes no press for a moment, so a jump
// pressed as it comes up (the game-over screen) does not choose for the player, and the key that
// opened it (Esc opening the pause screen) does not close it again. Only buttons a click could reach count: a panel drawn over a screen
// (a pop-up, the pause panel, the options) takes the focus until it closes.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Math.hpp"
#include "platform/Ref.hpp"
#include "platform/Ui.hpp"

namespace lumbre::engine {

class Engine;
struct UiElement;

/// The virtual buttons that drive the focus; the keyboard and gamepads feed them (input scripts can).
namespace ui_nav {
inline constexpr std::string_view kUp = "UI_Up";
inline constexpr std::string_view kDown = "UI_Down";
inline constexpr std::string_view kLeft = "UI_Left";
inline constexpr std::string_view kRight = "UI_Right";
inline constexpr std::string_view kNext = "UI_Next";
inline constexpr std::string_view kPrevious = "UI_Previous";
inline constexpr std::string_view kSubmit = "UI_Submit";
inline constexpr std::string_view kCancel = "UI_Cancel";
}  // namespace ui_nav

class FocusNavigator {
public:
    /// Follows this frame's navigation presses; run once a frame after the components' updates.
    void Frame(Engine& engine);
    /// The focused button, or null when the screen has none to focus.
    Button* focused() const { return focus_.get(); }

    static constexpr std::int64_t kNewScreenGuardUs = 400'000;  // real time

    /// A laid-out object's first enabled button and picture.
    struct Parts {
        const GameObject* object;
        Button* button;
        const Image* image;
    };

private:
    void SetFocus(Button* button);
    /// The parts of each laid-out object, matched again only when the tree or the laid-out
    /// objects changed: which components are enabled where changes only with the tree.
    const std::vector<Parts>& PartsOf(Engine& engine, const std::vector<UiElement>& layout);

    Ref<Button> focus_;
    // The buttons under the screens that hold the focus now, the outermost first: a screen
    // opened over another (the wait for a key over the options) gives each its focus back.
    std::vector<Ref<Button>> returnTo_;
    Vec2 focusCentre_;            // where the focused button was last seen
    std::size_t focusScene_ = std::numeric_limits<std::size_t>::max();  // the scene load it was seen in
    std::int64_t chooseFromUs_ = 0;  // real time from which the focused button may be chosen
    std::vector<Parts> parts_;
    std::optional<std::uint64_t> partsAt_;  // the engine's tree count they were matched at
};

}  // namespace lumbre::engine
