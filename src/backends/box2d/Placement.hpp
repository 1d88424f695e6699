#pragma once
// Where a shape's own space lands in the space of the body it is attached to: an affine map
// p ↦ origin + ex·p.x + ey·p.y that carries the child's offset, rotation and (mirroring) scale.

#include <cmath>

#include "platform/Math.hpp"

namespace lumbre::physics {

struct Placement {
    Vec2 origin{};
    Vec2 ex{1, 0};
    Vec2 ey{0, 1};

    Vec2 Apply(Vec2 p) const { return origin + ex * p.x + ey * p.y; }
    /// A mirroring map reverses the winding of what it carries.
    bool mirrors() const { return ex.x * ey.y - ex.y * ey.x < 0; }
    /// Equal up to float noise, so recomputing the same placement never rebuilds a shape.
    bool Near(const Placement& o) const {
        constexpr float kTolerance = 1e-4f;  // metres
        auto close = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) <= kTolerance && std::abs(a.y - b.y) <= kTolerance; };
        return close(origin, o.origin) && close(ex, o.ex) && close(ey, o.ey);
    }
};

}  // namespace lumbre::physics
