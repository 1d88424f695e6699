/*
 * Computes an element's rectangle from its parent's, and hands out copies of the engine's layout.
 */
#include "engine/presentation/UiLayout.hpp"

namespace lumbre::engine {

UiBox Place(const UiRect& rect, Vec3 scale, const UiBox& parent) {
    const float px = parent.x + rect.anchor.x * parent.w + rect.offset.x;
    const float py = parent.y + rect.anchor.y * parent.h + rect.offset.y;
    const float w = rect.size.x * scale.x;
    const float h = rect.size.y * scale.y;
    UiBox box{px - rect.pivot.x * w, py - rect.pivot.y * h, w, h};
    // A negative scale gives a negative size: x 200 with w -100 becomes x 100 with w 100, as
    // Contains needs.
    if (box.w < 0) box = {box.x + box.w, box.y, -box.w, box.h};
    if (box.h < 0) box = {box.x, box.y + box.h, box.w, -box.h};
    return box;
}

std::vector<UiElement> LayoutUi(Engine& engine) { return engine.uiLayout(); }

}  // namespace lumbre::engine
