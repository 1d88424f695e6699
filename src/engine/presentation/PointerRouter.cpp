/*
 * Turns pointer presses into holds on touch controls or buttons, and a release into a choice. Down
 * walks the layout from the top and records what it hit in holds_; Move feeds only held touch
 * controls; Up ends the hold through Release and chooses the button if it is still the one under
 * the point.
 */
#include "engine/presentation/PointerRouter.hpp"

#include <vector>

#include "engine/presentation/UiInput.hpp"
#include "engine/presentation/UiLayout.hpp"

namespace lumbre::engine {

namespace {
/// The scene started moments ago: a click now was meant for the scene before.
bool RecienCambiada(const Engine& engine) {
    // With no scene in the history yet, nothing counts as recent and buttons answer at once.
    const auto& escenas = engine.sceneHistory();
    return !escenas.empty() &&
           engine.time().realtime - escenas.back().at < PointerRouter::kSegundosSinPulsarTrasCambio;
}
}  // namespace

void PointerRouter::Down(Engine& engine, std::int64_t pointer, Vec2 point) {
    Release(pointer);  // a release SDL never reported must not leave a control held
    const bool recienCambiada = RecienCambiada(engine);
    const std::vector<UiElement> elements = LayoutUi(engine);
    for (auto e = elements.rbegin(); e != elements.rend(); ++e) {  // topmost first
        if (auto* tc = e->object->GetComponent<TouchControls>();
            tc && tc->enabled() && tc->shown() && tc->PointerDown(pointer, point)) {
            holds_[pointer].controls.reset(tc);
            return;
        }
        if (auto* b = e->object->GetComponent<Button>();
            b && b->enabled() && (b->interactable || b->answersWhenLocked()) && e->box.Contains(point)) {
            // Returns instead of going on, so the ignored press does not fall through to a button
            // underneath. Touch controls, tested above, are not held back.
            if (recienCambiada) return;
            b->pressedLook = true;
            holds_[pointer].button.reset(b);
            return;
        }
    }
}

void PointerRouter::Move(std::int64_t pointer, Vec2 point) {
    auto it = holds_.find(pointer);
    if (it != holds_.end() && it->second.controls) it->second.controls->PointerMove(pointer, point);
}

void PointerRouter::Up(Engine& engine, std::int64_t pointer, Vec2 point) {
    Button* button = Release(pointer);
    if (button && ButtonAt(engine, point) == button) button->Choose();
}

Button* PointerRouter::Release(std::int64_t pointer) {
    auto it = holds_.find(pointer);
    if (it == holds_.end()) return nullptr;
    // Copied because erasing the entry destroys it.
    const Hold hold = it->second;
    holds_.erase(it);
    if (TouchControls* tc = hold.controls.get()) tc->PointerUp(pointer);
    Button* b = hold.button.get();
    // The hold is already erased, so only other pointers count: with two fingers on a button,
    // lifting one keeps it drawn pressed.
    if (b) b->pressedLook = HeldByAnother(*b);
    return b;
}

bool PointerRouter::HeldByAnother(const Button& button) const {
    for (const auto& [_, hold] : holds_)
        if (hold.button.get() == &button) return true;
    return false;
}

}  // namespace lumbre::engine
