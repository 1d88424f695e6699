/*
 * Switches its own object active or inactive through two named operations, and can hide it on
 * Start when hideAtStart is set.
 */
#include "platform/ShowHide.hpp"

#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

void ShowHide::Show() { gameObject().SetActive(true); }
void ShowHide::Hide() { gameObject().SetActive(false); }

void ShowHide::Start() {
    if (hideAtStart) Hide();
}

void ShowHide::Describe(ClassBuilder<ShowHide>& c) {
    c.field("hideAtStart", &ShowHide::hideAtStart).op("Show", &ShowHide::Show).op("Hide", &ShowHide::Hide);
}

}  // namespace lumbre
