#pragma once
// The physics world on Box2D. One Step: rebuild shapes whose placement changed (a child moved or
// mirrored), push transforms that code changed into their bodies, step Box2D, read moving bodies
// back into their objects, then deliver the step's trigger and contact events.
//
// Bodies follow their objects: a kinematic platform moved by code, a teleport, a respawn, and a
// dynamic rider whose parent moved (it keeps its velocity) all reach Box2D before the step.
// Bodies at rest sleep, which Box2D stops looking at; so whatever code changes (a body moved, a
// shape made or turned into a trigger) wakes the bodies it touches, and no event is missed.

#include <box2d/box2d.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "backends/box2d/BodySlot.hpp"
#include "backends/box2d/ContactTracker.hpp"
#include "backends/box2d/Placement.hpp"
#include "engine/Backends.hpp"
#include "platform/Body.hpp"

namespace lumbre::engine {
class Engine;
}

namespace lumbre::physics {

class Box2DWorld final : public engine::PhysicsWorld {
public:
    static constexpr Vec2 kGravity{0.0f, -9.81f};  // m/s²

    explicit Box2DWorld(engine::Engine& engine);
    ~Box2DWorld() override;
    Box2DWorld(const Box2DWorld&) = delete;
    Box2DWorld& operator=(const Box2DWorld&) = delete;

    void Step(float seconds) override;

    /// The Box2D world of the engine behind `c`; null when the engine runs another physics or none.
    static Box2DWorld* Of(const Component& c);

    // --- bodies: made on first use, so a shape may wake before the body it belongs to ----------
    b2Body& EnsureBody(Body& body);
    /// Switching off reports the exits of the body's shapes at once.
    void SetBodyEnabled(Body& body, bool enabled);
    void SetBodyType(Body& body, BodyType type);
    /// Removes the body and detaches its shapes, reporting their exits when `report`.
    void DestroyBody(Body& body, bool report);

    // --- shapes ----------------------------------------------------------------------------------
    /// Gives the shape its fixtures on the nearest body above it (or on a static body of its own).
    void Attach(Collider& collider);
    /// Removes the fixtures; exits are reported (when `report`) after Box2D is done with them.
    void Detach(Collider& collider, bool report);
    /// Turns the shape into a trigger or a solid; the exits of its old pairs are reported at once.
    void SetTrigger(Collider& collider, bool trigger);

    // --- joints ----------------------------------------------------------------------------------
    b2World& box2d() { return world_; }
    /// A static body at the origin for joints anchored to the world.
    b2Body& anchorBody();

private:
    class JointListener final : public b2DestructionListener {
    public:
        void SayGoodbye(b2Joint* joint) override;
        void SayGoodbye(b2Fixture*) override {}  // fixtures always leave before their body
    };

    /// A pair's friction is the larger of its two shapes', so one grippy shape (the heroine's feet)
    /// holds on frictionless ground while two frictionless shapes (her body on a wall) still slide.
    class FrictionMixer final : public b2ContactListener {
    public:
        void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    };

    class Waker final : public b2QueryCallback {
    public:
        bool ReportFixture(b2Fixture* fixture) override;
    };

    void Track(BodySlot& slot, const b2BodyDef& def);
    void Untrack(BodySlot& slot);
    void SyncFromObject(BodySlot& slot);
    /// After code changed `body` or its shapes: it wakes, and a static one wakes what it overlaps.
    void WakeAround(b2Body& body);
    BodySlot& SlotFor(Collider& collider);
    bool AttachedWhereItBelongs(Collider& collider);
    void BuildFixtures(Collider& collider, const Placement& placement);
    void DestroyFixtures(Collider& collider);
    void Unattach(Collider& collider);
    void ApplyMass(BodySlot& slot);
    void RefreshShapes();
    void PushTransforms();
    void ChooseContinuousCollision(float seconds);
    void PullTransforms();

    engine::Engine& engine_;
    JointListener jointListener_;
    FrictionMixer frictionMixer_;
    Waker waker_;
    b2World world_;
    ContactTracker contacts_;
    std::vector<BodySlot*> slots_;     // in creation order
    std::vector<Collider*> colliders_; // attached shapes
    std::vector<Collider*> reattach_;  // scratch
    // Whether a shape may belong to another body now: bodies came or went, or the engine's tree
    // changed since the shapes were last checked.
    bool bodiesChanged_ = true;
    std::uint64_t checkedTreeChanges_ = 0;
    // A shape on its body's own object is placed by the object's world scale alone, which cannot
    // have changed while neither the tree nor any scale did.
    std::uint64_t checkedScaleChanges_ = 0;
    std::vector<std::pair<int, BodySlot*>> moved_;  // scratch: depth and slot of bodies Box2D moved
    b2Body* anchor_ = nullptr;
    std::uint64_t nextSerial_ = 0;
};

}  // namespace lumbre::physics
