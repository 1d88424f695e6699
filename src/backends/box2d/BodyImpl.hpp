#pragma once
// The Box2D side of a body component.

#include "backends/box2d/BodySlot.hpp"
#include "platform/Body.hpp"

namespace lumbre {

struct Body::Impl {
    physics::BodySlot slot;
    bool dying = false;  // OnDestroy has begun: shapes no longer attach to it
};

}  // namespace lumbre
