#pragma once
// The Box2D side of a hinge. The world clears `joint` when Box2D removes it with one of its bodies.

#include "platform/Collider.hpp"

class b2Joint;

namespace lumbre {

struct HingeJoint::Impl {
    b2Joint* joint = nullptr;
};

}  // namespace lumbre
