#include "backends/desktop/OptionsLauncher.hpp"

#include "backends/desktop/OptionsScreen.hpp"
#include "platform/Registry.hpp"

namespace lumbre::desktop {

void OptionsLauncher::Open() { OptionsScreen::Open(world()); }

void OptionsLauncher::Describe(ClassBuilder<OptionsLauncher>& c) { c.op("Open", &OptionsLauncher::Open); }

}  // namespace lumbre::desktop
