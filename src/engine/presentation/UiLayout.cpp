#include "engine/presentation/UiLayout.hpp"

#include <algorithm>

namespace lumbre::engine {

namespace {

void LayOut(GameObject& object, const UiBox& box, const GameObject& canvas, std::vector<UiElement>& out) {
    out.push_back(UiElement{&object, box, &canvas});
    for (GameObject* child : object.children()) {
        if (!child->activeSelf()) continue;
        const UiRect* rect = child->GetComponent<UiRect>();
        LayOut(*child, rect ? Place(*rect, child->localScale(), box) : box, canvas, out);
    }
}

bool InsideAnotherCanvas(const GameObject& object) {
    return object.parent() && object.parent()->GetComponentInParent<Canvas>() != nullptr;
}

}  // namespace

UiBox Place(const UiRect& rect, Vec3 scale, const UiBox& parent) {
    const float px = parent.x + rect.anchor.x * parent.w + rect.offset.x;
    const float py = parent.y + rect.anchor.y * parent.h + rect.offset.y;
    const float w = rect.size.x * scale.x;
    const float h = rect.size.y * scale.y;
    UiBox box{px - rect.pivot.x * w, py - rect.pivot.y * h, w, h};
    if (box.w < 0) box = {box.x + box.w, box.y, -box.w, box.h};
    if (box.h < 0) box = {box.x, box.y + box.h, box.w, -box.h};
    return box;
}

std::vector<UiElement> LayoutUi(Engine& engine) {
    std::vector<Canvas*> canvases = engine.ActiveComponents<Canvas>();
    std::erase_if(canvases, [](Canvas* c) { return InsideAnotherCanvas(c->gameObject()); });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<UiElement> out;
    const UiBox screen{0, 0, float(kLogicalWidth), float(kLogicalHeight)};
    for (Canvas* canvas : canvases) LayOut(canvas->gameObject(), screen, canvas->gameObject(), out);
    return out;
}

}  // namespace lumbre::engine
