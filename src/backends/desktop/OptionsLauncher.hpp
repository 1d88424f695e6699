#pragma once
// Put on a button: its action "Open" opens the options screen over the current scene (the Menu's
// and the pause panel's Options buttons).

#include "backends/desktop/OptionsScreen.hpp"
#include "platform/Component.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

namespace desktop {

class OptionsLauncher final : public Component {
public:
    /// The game's own panel, row and button pictures for the screen it opens.
    SpriteRef panelSprite, rowSprite, rowPressedSprite, buttonSprite, buttonPressedSprite;

    void Open();
    static void Describe(ClassBuilder<OptionsLauncher>& c);
};

}  // namespace desktop
}  // namespace lumbre
