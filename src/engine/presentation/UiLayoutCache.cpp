/*
 * Keeps a flat list of interface elements and rebuilds it when something it was made from differs.
 * Get compares the engine's change counts, the recorded canvas orders and the recorded rectangle
 * fields with the present ones; on a difference, LayOut walks the outermost canvases by ascending
 * sortingOrder, putting parents before children and recording what it reads for the next
 * comparison.
 */
#include "engine/presentation/UiLayoutCache.hpp"

#include <algorithm>
#include <cstring>

#include "engine/Engine.hpp"
#include "engine/presentation/UiLayout.hpp"
#include "platform/Ui.hpp"

namespace lumbre::engine {

namespace {

// Looks from the parent up, so the object's own canvas does not count. A nested canvas is laid out
// within the outer tree; taken as a root too, its elements would be listed twice.
bool InsideAnotherCanvas(const GameObject& object) {
    return object.parent() && object.parent()->GetComponentInParent<Canvas>() != nullptr;
}

}  // namespace

const std::vector<UiElement>& UiLayoutCache::Get(Engine& engine) {
    if (!Unchanged(engine)) LayOut(engine);
    return elements_;
}

bool UiLayoutCache::Unchanged(const Engine& engine) const {
    // The counts come first because the loops below follow stored pointers, which may be followed
    // only while the tree is the one they were taken from. treeChangesAt_ starts empty and differs
    // from any count, which forces the first layout.
    if (treeChangesAt_ != engine.treeChanges() || scaleChangesAt_ != engine.scaleChanges()) return false;
    for (const ReadCanvas& c : canvases_)
        if (c.canvas->sortingOrder != c.sortingOrder) return false;
    for (const ReadRect& r : rects_) {
        const RectFields now{r.rect->anchor, r.rect->pivot, r.rect->offset, r.rect->size};
        if (std::memcmp(&now, &r.fields, sizeof now) != 0) return false;
    }
    return true;
}

void UiLayoutCache::LayOut(Engine& engine) {
    elements_.clear();
    canvases_.clear();
    rects_.clear();
    std::vector<Canvas*> canvases = engine.ActiveComponents<Canvas>();
    std::erase_if(canvases, [](Canvas* c) { return InsideAnotherCanvas(c->gameObject()); });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    const UiBox screen{0, 0, float(kLogicalWidth), float(kLogicalHeight)};
    for (Canvas* canvas : canvases) {
        canvases_.push_back({canvas, canvas->sortingOrder});
        LayOutTree(canvas->gameObject(), screen, canvas->gameObject());
    }
    treeChangesAt_ = engine.treeChanges();
    scaleChangesAt_ = engine.scaleChanges();
}

void UiLayoutCache::LayOutTree(GameObject& object, const UiBox& box, const GameObject& canvas) {
    elements_.push_back(UiElement{&object, box, &canvas});
    for (GameObject* child : object.children()) {
        if (!child->activeSelf()) continue;
        const UiRect* rect = child->GetComponent<UiRect>();
        // Without a UiRect the child has no place of its own and hands its parent's box on to its
        // children.
        if (!rect) {
            LayOutTree(*child, box, canvas);
            continue;
        }
        rects_.push_back({rect, {rect->anchor, rect->pivot, rect->offset, rect->size}});
        LayOutTree(*child, Place(*rect, child->localScale(), box), canvas);
    }
}

}  // namespace lumbre::engine
