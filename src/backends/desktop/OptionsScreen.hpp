#pragma once
// The options, over any scene (a level underneath is kept as it is): sound volumes, fullscreen and
// window size, language, touch controls, the keys of the four actions and the assist options.
// Every change goes into the settings store and takes effect at once. Each row is a button:
// Left / Right step its value, Enter or a click moves it on (a key row then waits for a key).

#include <optional>
#include <string>
#include <vector>

#include "platform/Assets.hpp"
#include "platform/Component.hpp"
#include "platform/KeyBindings.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Button;
class GameObject;
class Label;
class World;

namespace desktop {

/// The pictures the screen is drawn with, nine-sliced; a missing one leaves that part a plain box.
struct OptionsLook {
    SpriteRef panel;
    SpriteRef row, rowPressed;
    SpriteRef button, buttonPressed;
};

class OptionsScreen final : public Component {
public:
    static constexpr int kSortingOrder = 900;  // over the scenes, under notices and adverts
    static constexpr float kRefusalSeconds = 3;  // real seconds a refused key stays explained

    enum class Row {
        MasterVolume, MusicVolume, EffectsVolume, Fullscreen, WindowSize, Language, TouchControls,
        KeyLeft, KeyRight, KeyJump, KeyAction, GameSpeed, InfiniteJumps, Invincible, Count
    };

    /// Opens the screen, or returns the one already open.
    static OptionsScreen& Open(World& world, const OptionsLook& look = {});

    /// Enter or a click on a row: the next value (wrapping), or waiting for a key on a key row.
    void Activate(int row);
    void Decrease(int row);
    void Increase(int row);
    void Close();
    /// A click or tap anywhere while a key row waits: the wait ends, the key unchanged (a player
    /// without a keyboard would otherwise wait there for good).
    void CancelCapture();
    /// The key row waiting for a key, if any.
    std::optional<GameAction> capturing() const { return capturing_; }

    void Update() override;
    static void Describe(ClassBuilder<OptionsScreen>& c);

private:
    void Build(const OptionsLook& look);
    void Refresh();
    /// Moves a row's value by `delta` steps; `wrap` goes round from the last value to the first.
    void Step(Row row, int delta, bool wrap);
    void FinishCapture(const std::string& keyName);
    bool english() const;

    std::vector<Ref<Button>> rows_;
    std::vector<Ref<Label>> values_;
    std::vector<Ref<Label>> names_;
    Ref<Label> title_, help_, back_;
    Ref<GameObject> blocker_;  // takes every press while a key row waits for its key
    std::optional<GameAction> capturing_;
    bool releaseBlocker_ = false;  // the key that ended a wait must not also work the menu
    std::string refusal_;
    float refusalSecondsLeft_ = 0;
};

}  // namespace desktop
}  // namespace lumbre
