#include "engine/presentation/UiInput.hpp"

#include <vector>

#include "engine/presentation/UiLayout.hpp"

namespace lumbre::engine {

Button* ButtonAt(Engine& engine, Vec2 point) {
    const std::vector<UiElement> elements = LayoutUi(engine);
    for (auto e = elements.rbegin(); e != elements.rend(); ++e)  // topmost first
        if (Button* b = e->object->GetComponent<Button>(); b && b->enabled() && e->box.Contains(point)) {
            // A locked button that says why it is locked still takes the click; others let it through.
            if (b->interactable || b->answersWhenLocked()) return b;
        }
    return nullptr;
}

bool ClickAt(Engine& engine, Vec2 point) {
    Button* button = ButtonAt(engine, point);
    if (button) button->Choose();
    return button != nullptr;
}

std::optional<Vec2> ButtonCentre(Engine& engine, std::string_view objectName) {
    for (const UiElement& e : LayoutUi(engine))
        if (e.object->name() == objectName && e.object->GetComponent<Button>()) return e.box.centre();
    return std::nullopt;
}

}  // namespace lumbre::engine
