/*
 * Steps an object towards one end of its path on each fixed update and swaps ends on arrival.
 */
#include "backends/box2d/SandboxShuttle.hpp"

#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

void SandboxShuttle::Start() { start_ = gameObject().position(); }

void SandboxShuttle::FixedUpdate() {
    GameObject& o = gameObject();
    const Vec3 goal = outward_ ? start_ + Vec3(travel) : start_;
    o.setPosition(MoveTowards(o.position(), goal, speed * world().time().fixedDeltaTime));
    // The comparison is exact, so turning round depends on the step landing on the goal itself.
    if (o.position() == goal) outward_ = !outward_;
}

void SandboxShuttle::Describe(ClassBuilder<SandboxShuttle>& c) {
    c.field("travel", &SandboxShuttle::travel).field("speed", &SandboxShuttle::speed);
}

}  // namespace lumbre
