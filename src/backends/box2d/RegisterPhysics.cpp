/*
 * Adds the body, the hinge, the five collider shapes that BuildShapes can turn into Box2D geometry
 * and the sandbox's shuttle to the registry, each under a string equal to its C++ class name.
 */
#include "backends/box2d/SandboxShuttle.hpp"
#include "engine/Registration.hpp"
#include "platform/Body.hpp"
#include "platform/Collider.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

void register_physics_components(Registry& registry) {
    // Bodies and what joins them
    registry.Add<Body>("Body");
    registry.Add<HingeJoint>("HingeJoint");
    // Collision shapes
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<CircleCollider>("CircleCollider");
    registry.Add<CapsuleCollider>("CapsuleCollider");
    registry.Add<PolygonCollider>("PolygonCollider");
    registry.Add<EdgeChainCollider>("EdgeChainCollider");
    // The physics sandbox scene
    registry.Add<SandboxShuttle>("SandboxShuttle");
}

}  // namespace lumbre
