#pragma once
// One Box2D body and the scene object whose world transform it follows.

#include <cstdint>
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
    // The engine's tree count and the object's transform writes when its pose was last found to be
    // `objectPosition` and `objectRotation`: while both stay, the object has not moved.
    std::uint64_t poseCheckedAtTree = kNeverChecked;
    std::uint64_t poseCheckedAtWrites = 0;
    static constexpr std::uint64_t kNeverChecked = ~std::uint64_t{0};
};

}  // namespace lumbre::physics
