/*
 * Opens the options screen over the launcher's own world, handing over its five pictures in the
 * member order of OptionsLook, and registers those pictures and the "Open" action by name so a
 * button can call it.
 */
#include "backends/desktop/OptionsLauncher.hpp"

#include "platform/Registry.hpp"

namespace lumbre::desktop {

void OptionsLauncher::Open() {
    OptionsScreen::Open(world(), {panelSprite, rowSprite, rowPressedSprite, buttonSprite, buttonPressedSprite});
}

void OptionsLauncher::Describe(ClassBuilder<OptionsLauncher>& c) {
    c.field("panelSprite", &OptionsLauncher::panelSprite)
        .field("rowSprite", &OptionsLauncher::rowSprite)
        .field("rowPressedSprite", &OptionsLauncher::rowPressedSprite)
        .field("buttonSprite", &OptionsLauncher::buttonSprite)
        .field("buttonPressedSprite", &OptionsLauncher::buttonPressedSprite)
        .op("Open", &OptionsLauncher::Open);
}

}  // namespace lumbre::desktop
