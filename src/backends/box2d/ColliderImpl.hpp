#pragma once
// The Box2D side of a collision shape.

#include <cstdint>
#include <memory>
#include <vector>

#include "backends/box2d/BodySlot.hpp"
#include "backends/box2d/Placement.hpp"
#include "platform/Collider.hpp"

class b2Fixture;

namespace lumbre {

struct Collider::Impl {
    physics::BodySlot* slot = nullptr;                // the body the shape is attached to; null = off
    std::unique_ptr<physics::BodySlot> implicitSlot;  // its own static body when no body is above
    std::vector<b2Fixture*> fixtures;
    physics::Placement placement;  // what the fixtures were built with
    std::uint64_t serial = 0;      // order of first attachment, for repeatable event order
};

}  // namespace lumbre
