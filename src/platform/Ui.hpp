#pragma once
// Screen-space interface: canvases, anchored rectangles, images, text labels and buttons.
// Logical screen 1280×720, y down, origin top-left. Shown/hidden = the object's active flag.

#include <string>
#include <vector>

#include "platform/Assets.hpp"
#include "platform/Component.hpp"
#include "platform/FieldTraits.hpp"
#include "platform/Math.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

/// The root of a screen-space interface; children with a UiRect are laid out inside it.
class Canvas final : public Component {
public:
    int sortingOrder = 0;  // higher canvases draw on top and get clicks first
    static void Describe(ClassBuilder<Canvas>& c);
};

/// A rectangle anchored in its parent's rectangle (the canvas = the whole logical screen).
/// The pivot point sits at parent.min + anchor × parent.size + offset; the object's scale
/// scales the rectangle about the pivot (a health bar scales x).
class UiRect final : public Component {
public:
    Vec2 anchor{0.5f, 0.5f};  // 0..1 in the parent rectangle
    Vec2 pivot{0.5f, 0.5f};   // 0..1 in this rectangle
    Vec2 offset{};            // pixels
    Vec2 size{100, 100};      // pixels
    static void Describe(ClassBuilder<UiRect>& c);
};

enum class ImageFit { Stretch, NineSlice, Tile };
template <> struct EnumNames<ImageFit> {
    static constexpr std::array<std::string_view, 3> names = {"stretch", "nineSlice", "tile"};
};

class Image final : public Component {
public:
    SpriteRef sprite;        // null = a plain rectangle of `color`
    Color color{1, 1, 1, 1};
    ImageFit fit = ImageFit::Stretch;
    int border = 4;          // art pixels kept unscaled at each edge for nineSlice
    float fill = 1.0f;       // 0..1, the part shown from the left
    static void Describe(ClassBuilder<Image>& c);
};

enum class TextAlign { Left, Center, Right };
template <> struct EnumNames<TextAlign> {
    static constexpr std::array<std::string_view, 3> names = {"left", "center", "right"};
};

/// UTF-8 text in the rectangle of its UiRect, wrapped at its width; "\n" breaks lines.
class Label final : public Component {
public:
    std::string text;
    Color color{1, 1, 1, 1};
    int fontSize = 28;       // pixels
    bool bold = true;
    TextAlign align = TextAlign::Center;
    bool shadow = true;      // a dark drop shadow for readability over the game
    /// The whole text while `text` is typed out of it letter by letter: the lines are laid out
    /// for all of it and `text` shows within them, so a word never jumps to the next line as it
    /// grows; spaces that open a line are not drawn. Empty (or `text` no longer its beginning) =
    /// `text` is laid out by itself.
    std::string layoutText;
    static void Describe(ClassBuilder<Label>& c);
};

/// What a button does when pressed: an operation by name on the components of an object.
struct ButtonAction {
    Ref<GameObject> target;
    std::string operation;
    Arg arg;
};
template <> struct FieldTraits<ButtonAction> {
    static constexpr const char* kind = "action";
    /// {"target": <object ref>, "call": "Operation", "arg": <int|float|bool|text>} ("arg" optional).
    static std::string Read(const Value& v, LoadContext& ctx, ButtonAction& out);
    static Value Write(const ButtonAction& a);
};

/// A pressable button; its look comes from the Image on the same object. Keyboard and gamepad
/// reach it through the focus (see FocusNavigator): arrows move it, Enter presses, Esc presses the
/// screen's `cancel` button, Left/Right call `onDecrease` / `onIncrease` where a button has them.
class Button final : public Component {
public:
    bool interactable = true;
    SpriteRef normalSprite, pressedSprite, disabledSprite;  // null = keep the image's sprite
    std::vector<ButtonAction> onClick;
    /// Run when a locked (not interactable) button is chosen: says why it is locked.
    std::vector<ButtonAction> onLockedClick;
    /// Left / Right while focused (a value that steps down and up); empty = the focus moves instead.
    std::vector<ButtonAction> onDecrease, onIncrease;
    AudioClipRef clickSound;
    bool focusable = true;  // false = keyboard and gamepad skip it (a button used in play, a backdrop)
    bool cancel = false;    // Esc / gamepad B presses it: the screen's way back
    bool defaultFocus = false;  // where the focus starts: the last open button so marked wins

    /// Runs the actions (what a click inside the button does when it is interactable and shown).
    void Press();
    /// A click or Enter on the button: Press when interactable, otherwise the locked actions.
    void Choose();
    /// Runs one of the button's action lists.
    void Run(const std::vector<ButtonAction>& actions);
    /// A locked button that still answers when chosen (it says why it is locked).
    bool answersWhenLocked() const { return !onLockedClick.empty(); }
    bool pressedLook = false;  // drawn pressed while a pointer holds it
    bool focusedLook = false;  // drawn with the focus frame: the keyboard or gamepad is on it

    /// How the button draws now over its image's own sprite: the disabled, pressed or normal
    /// sprite where one is set, otherwise the image's sprite darkened or faded.
    struct Look {
        SpriteRef sprite;
        Color tint{1, 1, 1, 1};
    };
    Look look(const SpriteRef& imageSprite) const;

    static void Describe(ClassBuilder<Button>& c);
};

}  // namespace lumbre
