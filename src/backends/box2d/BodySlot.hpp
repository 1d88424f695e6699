#pragma once
// One Box2D body and the scene object whose world transform it follows.

#include <vector>

#include "platform/Math.hpp"

class b2Body;

namespace lumbre {
class Body;
class Collider;
class GameObject;
}  // namespace lumbre

namespace lumbre::physics {

struct BodySlot {
    b2Body* body = nullptr;
    GameObject* object = nullptr;
    Body* component = nullptr;         // null: the implicit static body of a shape with no body above
    std::vector<Collider*> colliders;  // the shapes attached to this body
    // The pose last exchanged with the object, as each side reports it. A difference on the object's
    // side means code moved it; one on the body's side means the simulation did.
    Vec2 objectPosition{};
    float objectRotation = 0;  // degrees
    Vec2 bodyPosition{};
    float bodyAngle = 0;  // radians
};

}  // namespace lumbre::physics
