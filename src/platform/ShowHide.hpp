#pragma once
// Shows and hides its own object (its active flag) from buttons, messages and animation events:
// a pop-up panel that a button opens and another closes.

#include "platform/Component.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class ShowHide final : public Component {
public:
    /// Hides the object at its start: a pop-up kept shown in the scene so that everything in it
    /// wakes and takes its texts with the scene, then waits hidden.
    bool hideAtStart = false;

    void Show();
    void Hide();

    void Start() override;
    static void Describe(ClassBuilder<ShowHide>& c);
};

}  // namespace lumbre
