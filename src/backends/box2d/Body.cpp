/*
 * Implements Body on top of a Box2D body that is made on demand and kept in the slot of Impl.
 * Velocity setters, forces and impulses go through Live, which creates it if needed. The getters,
 * setType and setGravityScale never create one: they return zero or just store the field.
 */
#include "platform/Body.hpp"

#include "backends/box2d/BodyImpl.hpp"
#include "backends/box2d/Box2DWorld.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

namespace {
using physics::Box2DWorld;

// The Box2D body, made now if it does not exist yet; null when the engine has no Box2D world.
b2Body* Live(Body& body) {
    if (b2Body* b = body.impl()->slot.body) return b;
    Box2DWorld* world = Box2DWorld::Of(body);
    return world ? &world->EnsureBody(body) : nullptr;
}
}  // namespace

Body::Body() : impl_(std::make_unique<Impl>()) {}

Body::~Body() {
    // A component that never got a Box2D body has nothing to give back to the world.
    if (!impl_->slot.body) return;
    if (Box2DWorld* world = Box2DWorld::Of(*this)) world->DestroyBody(*this, false);
}

Vec2 Body::velocity() const {
    const b2Body* b = impl_->slot.body;
    return b ? Vec2{b->GetLinearVelocity().x, b->GetLinearVelocity().y} : Vec2{};
}

void Body::setVelocity(Vec2 v) {
    if (b2Body* b = Live(*this)) b->SetLinearVelocity({v.x, v.y});
}

void Body::AddForce(Vec2 force) {
    // Box2D ignores a force on a sleeping body unless told to wake it, hence the true. The force
    // acts over the next step, while an impulse changes the velocity at once.
    if (b2Body* b = Live(*this)) b->ApplyForceToCenter({force.x, force.y}, true);
}

void Body::AddImpulse(Vec2 impulse) {
    if (b2Body* b = Live(*this)) b->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void Body::setType(BodyType t) {
    type = t;
    if (impl_->slot.body) Box2DWorld::Of(*this)->SetBodyType(*this, t);
}

void Body::setGravityScale(float g) {
    gravityScale = g;
    if (b2Body* b = impl_->slot.body) {
        b->SetGravityScale(g);
        // Changing the scale does not wake a sleeping body, which would otherwise stay at rest
        // under the new gravity.
        b->SetAwake(true);
    }
}

float Body::angularVelocity() const {
    const b2Body* b = impl_->slot.body;
    return b ? b->GetAngularVelocity() : 0.0f;
}

void Body::setAngularVelocity(float radiansPerSecond) {
    if (b2Body* b = Live(*this)) b->SetAngularVelocity(radiansPerSecond);
}

void Body::OnEnable() {
    if (Box2DWorld* world = Box2DWorld::Of(*this)) world->SetBodyEnabled(*this, true);
}

void Body::OnDisable() {
    if (Box2DWorld* world = Box2DWorld::Of(*this)) world->SetBodyEnabled(*this, false);
}

void Body::OnDestroy() {
    if (Box2DWorld* world = Box2DWorld::Of(*this)) world->DestroyBody(*this, true);
}

void Body::Describe(ClassBuilder<Body>& c) {
    c.field("type", &Body::type)
        .field("mass", &Body::mass)
        .field("gravityScale", &Body::gravityScale)
        .field("linearDrag", &Body::linearDrag)
        .field("fixedRotation", &Body::fixedRotation)
        .field("bullet", &Body::bullet);
}

}  // namespace lumbre
