#pragma once
// Put on a button: its action "Open" opens the options screen over the current scene (the Menu's
// and the pause panel's Options buttons).

#include "platform/Component.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

namespace desktop {

class OptionsLauncher final : public Component {
public:
    void Open();
    static void Describe(ClassBuilder<OptionsLauncher>& c);
};

}  // namespace desktop
}  // namespace lumbre
