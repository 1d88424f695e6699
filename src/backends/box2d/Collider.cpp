/*
 * Connects collision shapes to the physics world: enabling attaches a shape, while disabling or
 * destroying detaches it. A shape holds a slot only while attached, and the calls that need one
 * check it first. The templates' fields are registered here too, the shared ones through one
 * helper.
 */
#include "platform/Collider.hpp"

#include "backends/box2d/Box2DWorld.hpp"
#include "backends/box2d/ColliderImpl.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

namespace {
using physics::Box2DWorld;

template <class C>
ClassBuilder<C>& DescribeShape(ClassBuilder<C>& c) {
    // Returns the builder so that each shape can chain its own fields after the shared ones.
    return c.field("isTrigger", &Collider::isTrigger)
        .field("offset", &Collider::offset)
        .field("friction", &Collider::friction)
        .field("restitution", &Collider::restitution);
}
}  // namespace

Collider::Collider() : impl_(std::make_unique<Impl>()) {}

Collider::~Collider() {
    if (!impl_->slot) return;
    // Exits are not reported: the derived shape is already gone, so handlers must not receive it.
    if (Box2DWorld* world = Box2DWorld::Of(*this)) world->Detach(*this, false);
}

void Collider::setTrigger(bool trigger) {
    if (isTrigger == trigger) return;
    // On a detached shape only the flag changes; BuildFixtures reads it at the next attachment.
    isTrigger = trigger;
    if (impl_->slot) Box2DWorld::Of(*this)->SetTrigger(*this, trigger);
}

// Null both for a shape that is off and for one on its own implicit static body.
Body* Collider::attachedBody() const { return impl_->slot ? impl_->slot->component : nullptr; }

void Collider::OnEnable() {
    if (Box2DWorld* world = Box2DWorld::Of(*this)) world->Attach(*this);
}

void Collider::OnDisable() {
    if (Box2DWorld* world = Box2DWorld::Of(*this)) world->Detach(*this, true);
}

void Collider::OnDestroy() {
    // After OnDisable has detached the shape, Detach returns at once, so exits are not sent twice.
    if (Box2DWorld* world = Box2DWorld::Of(*this)) world->Detach(*this, true);
}

void BoxCollider::Describe(ClassBuilder<BoxCollider>& c) { DescribeShape(c).field("size", &BoxCollider::size); }

void CircleCollider::Describe(ClassBuilder<CircleCollider>& c) {
    DescribeShape(c).field("radius", &CircleCollider::radius);
}

void CapsuleCollider::Describe(ClassBuilder<CapsuleCollider>& c) {
    DescribeShape(c).field("size", &CapsuleCollider::size);
}

void PolygonCollider::Describe(ClassBuilder<PolygonCollider>& c) {
    DescribeShape(c).field("points", &PolygonCollider::points);
}

void EdgeChainCollider::Describe(ClassBuilder<EdgeChainCollider>& c) {
    DescribeShape(c).field("points", &EdgeChainCollider::points).field("loop", &EdgeChainCollider::loop);
}

}  // namespace lumbre
