#pragma once
// The interface's layout (see LayoutUi), kept while nothing it is made of changed, so focus and
// drawing share one layout a frame and a still interface is not laid out again every frame.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/presentation/UiElement.hpp"

namespace lumbre {
class Canvas;
class UiRect;
}  // namespace lumbre

namespace lumbre::engine {

class Engine;

class UiLayoutCache {
public:
    /// The layout now. It is laid out again when the tree, activation or enabling changed (the
    /// engine's tree count), some local scale changed (its scale count), or a canvas's sorting
    /// order or a laid-out UiRect's field differs from what the kept layout was made from.
    const std::vector<UiElement>& Get(Engine& engine);

private:
    // A UiRect's fields as the kept layout read them, compared bit for bit.
    struct RectFields {
        Vec2 anchor, pivot, offset, size;
    };
    struct ReadRect {
        const UiRect* rect;
        RectFields fields;
    };
    struct ReadCanvas {
        const Canvas* canvas;
        int sortingOrder;
    };

    bool Unchanged(const Engine& engine) const;
    void LayOut(Engine& engine);
    void LayOutTree(GameObject& object, const UiBox& box, const GameObject& canvas);

    std::vector<UiElement> elements_;
    std::optional<std::uint64_t> treeChangesAt_;
    std::uint64_t scaleChangesAt_ = 0;
    std::vector<ReadCanvas> canvases_;
    std::vector<ReadRect> rects_;
};

}  // namespace lumbre::engine
