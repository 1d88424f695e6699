#pragma once
// The logical 1280×720 screen fitted into a window of any size: scaled as large as it fits,
// centred, with black bars on the two remaining sides.

#include <algorithm>

#include "engine/presentation/UiLayout.hpp"
#include "platform/Math.hpp"

namespace lumbre::engine {

struct Letterbox {
    float scale = 1;         // window pixels per logical pixel
    float left = 0, top = 0; // window pixels of the bars before the picture

    static Letterbox Fit(int windowWidth, int windowHeight) {
        const float s = std::min(float(windowWidth) / kLogicalWidth, float(windowHeight) / kLogicalHeight);
        return {s, (float(windowWidth) - kLogicalWidth * s) / 2, (float(windowHeight) - kLogicalHeight * s) / 2};
    }
    /// A window point in logical pixels; points on the bars land outside 0..1280 × 0..720.
    Vec2 ToLogical(Vec2 window) const { return {(window.x - left) / scale, (window.y - top) / scale}; }
};

}  // namespace lumbre::engine
