#pragma once
// Turns a collider's geometry into Box2D shapes placed in its body's space.

#include <functional>
#include <string>

#include "backends/box2d/Placement.hpp"

class b2Shape;

namespace lumbre {
class Collider;
}

namespace lumbre::physics {

using ShapeSink = std::function<void(const b2Shape&)>;

/// Hands each Box2D shape of `collider` (placed by `at`) to `emit`: one for a box, circle, polygon
/// or chain, two circles and a box for a capsule. Bad geometry (no area, too many corners, a
/// chain too short) emits nothing and returns what is wrong; success returns an empty string.
std::string BuildShapes(const Collider& collider, const Placement& at, const ShapeSink& emit);

}  // namespace lumbre::physics
