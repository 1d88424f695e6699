/*
 * Joins the Body on this object to another one, or to the world's anchor body when none is
 * connected, with a Box2D revolute joint. Start builds the joint once. Release undoes it, from
 * OnDestroy or the destructor, whichever comes first.
 */
#include "backends/box2d/Box2DWorld.hpp"
#include "backends/box2d/HingeJointImpl.hpp"
#include "platform/GameObject.hpp"
#include "platform/World.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

namespace {
using physics::Box2DWorld;

void Release(HingeJoint& hinge, HingeJoint::Impl& impl) {
    if (!impl.joint) return;
    if (Box2DWorld* world = Box2DWorld::Of(hinge)) world->box2d().DestroyJoint(impl.joint);
    // Makes a second call, such as the destructor's after OnDestroy, do nothing instead of
    // destroying the joint twice.
    impl.joint = nullptr;
}

b2Vec2 Scaled(Vec2 p, Vec3 scale) { return {p.x * scale.x, p.y * scale.y}; }
}  // namespace

HingeJoint::HingeJoint() : impl_(std::make_unique<Impl>()) {}

HingeJoint::~HingeJoint() { Release(*this, *impl_); }

void HingeJoint::Start() {
    Box2DWorld* physics = Box2DWorld::Of(*this);
    if (!physics || impl_->joint) return;
    Body* own = GetComponent<Body>();
    Body* other = connectedBody.get();
    if (!own || own == other) {
        world().log().Write("La bisagra de '" + gameObject().name() +
                            "' necesita un Body en su objeto y otro distinto al que unirse");
        return;
    }
    b2RevoluteJointDef def;
    def.bodyA = &physics->EnsureBody(*own);
    def.bodyB = other ? &physics->EnsureBody(*other) : &physics->anchorBody();
    // The scale is baked into the anchor: (0.5, 0) on an object scaled by 2 becomes (1, 0).
    def.localAnchorA = Scaled(anchor, gameObject().lossyScale());
    def.localAnchorB = other ? Scaled(connectedAnchor, other->gameObject().lossyScale())
                             : b2Vec2{connectedAnchor.x, connectedAnchor.y};
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(impl_.get());
    impl_->joint = physics->box2d().CreateJoint(&def);
    // Box2D does not wake bodies when a joint is created, so sleeping ones would not react to it.
    def.bodyA->SetAwake(true);
    def.bodyB->SetAwake(true);
}

void HingeJoint::OnDestroy() { Release(*this, *impl_); }

void HingeJoint::Describe(ClassBuilder<HingeJoint>& c) {
    c.field("connectedBody", &HingeJoint::connectedBody)
        .field("anchor", &HingeJoint::anchor)
        .field("connectedAnchor", &HingeJoint::connectedAnchor);
}

}  // namespace lumbre
