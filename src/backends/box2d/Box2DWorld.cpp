/*
 * Mirrors scene objects into a Box2D world and carries the simulated poses back. A slot pairs one
 * Box2D body with the object it follows, and a collider keeps its fixtures on the slot of the
 * nearest body at or above it, or on a static slot of its own. Each slot remembers the last pose
 * seen on both sides, so a step can tell moves made by code from moves made by the simulation.
 * Calls that end contacts take the owed exits from the tracker first, change Box2D next and
 * deliver last, because handlers may call back in here.
 */
#include "backends/box2d/Box2DWorld.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "backends/box2d/BodyImpl.hpp"
#include "backends/box2d/ColliderImpl.hpp"
#include "backends/box2d/HingeJointImpl.hpp"
#include "backends/box2d/ShapeBuilder.hpp"
#include "engine/Engine.hpp"

namespace lumbre::physics {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// A body that moves more than this share of its own smallest size in one step collides
// continuously with other moving bodies.
constexpr float kFastStepShare = 0.5f;

// Static leaves the switch, so a value outside the enum also ends up as a static body.
b2BodyType ToB2(BodyType t) {
    switch (t) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: break;
    }
    return b2_staticBody;
}

// Positive angles turn counter-clockwise: (1, 0) by 90 degrees gives (0, 1).
Vec2 Rotate(Vec2 p, float degrees) {
    const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// A root object has depth 0 and its child 1; PullTransforms sorts by this.
int Depth(const GameObject& o) {
    int depth = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent()) ++depth;
    return depth;
}

/// The nearest body on the object or above it that shapes may still join.
Body* NearestBody(GameObject& object) {
    // A dying body is passed over rather than ending the search, so a shape can still find a
    // living body further up.
    for (GameObject* o = &object; o; o = o->parent())
        if (Body* b = o->GetComponent<Body>(); b && !b->impl()->dying) return b;
    return nullptr;
}

// The smaller side of the box around a body's solid shapes, in units (0 without any).
float SmallestSize(const b2Body& body) {
    // b2AABB starts uninitialised, so the first box is copied and later ones are merged into it.
    // The boxes come from broad-phase proxies, which exist only while the body is enabled; the
    // caller checks that first.
    b2AABB box;
    bool any = false;
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            if (any) box.Combine(f->GetAABB(i));
            else box = f->GetAABB(i);
            any = true;
        }
    }
    if (!any) return 0;
    const b2Vec2 size = box.upperBound - box.lowerBound;
    return std::min(size.x, size.y);
}

// Gives the collider's origin and its unit x and y axes as seen from the body. On the body's own
// object, position and rotation cancel out and the world scale remains: a scale of (-1, 1) gives
// the axes (-1, 0) and (0, 1), a mirrored shape.
Placement PlacementOf(const Collider& c, const BodySlot& slot) {
    const GameObject& object = c.gameObject();
    if (&object == slot.object) {
        const Vec3 s = object.lossyScale();
        return {{}, {s.x, 0}, {0, s.y}};
    }
    const Vec2 bodyPos = slot.object->position().xy();
    const float bodyRot = slot.object->rotation();
    // Takes out the body's position and rotation but not its scale, since Box2D bodies have none.
    // With the body at (5, 0) turned 90 degrees, a child at (5, 2) is offset by (0, 2), which
    // turned back becomes (2, 0).
    auto toBody = [&](Vec3 local) { return Rotate(object.TransformPoint(local).xy() - bodyPos, -bodyRot); };
    const Vec2 o = toBody({0, 0, 0});
    return {o, toBody({1, 0, 0}) - o, toBody({0, 1, 0}) - o};
}
}  // namespace

// Box2D keeps plain pointers to both listeners. They are declared before `world_`, so they are
// built before it and destroyed after it.
Box2DWorld::Box2DWorld(engine::Engine& engine) : engine_(engine), world_({kGravity.x, kGravity.y}) {
    world_.SetDestructionListener(&jointListener_);
    world_.SetContactListener(&frictionMixer_);
}

void Box2DWorld::FrictionMixer::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Only what a body stands on grips: against a wall, or resting on a ledge's corner off its
    // bottom, it slides instead of hanging there on its friction (the heroine once perched on
    // ledge sides and corners that way).
    constexpr float kSteepestGrippingNormalY = 0.9f;  // contacts more than ~25 degrees off upright
    // A friction set on a contact persists from step to step, so both outcomes below write it;
    // otherwise a contact that was steep once would stay slippery.
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // The normal points from fixture A to fixture B, so its sign depends on their order and only
    // its size counts. A 20 degree slope gives about 0.94 and grips; a 30 degree one gives about
    // 0.87 and slides.
    if (std::abs(manifold.normal.y) < kSteepestGrippingNormalY) {
        contact->SetFriction(0.0f);
        return;
    }
    // Box2D's own mix is the geometric mean, which gives 0 for frictions 1 and 0; the maximum
    // gives 1.
    contact->SetFriction(std::max(contact->GetFixtureA()->GetFriction(), contact->GetFixtureB()->GetFriction()));
}

Box2DWorld::~Box2DWorld() {
    // Components may outlive the world: leave them holding nothing of it.
    for (BodySlot* slot : slots_) {
        slot->body = nullptr;
        slot->colliders.clear();
    }
    // Must follow the loop over `slots_`: resetting an implicit slot frees memory that `slots_`
    // still points to.
    for (Collider* c : colliders_) {
        Collider::Impl& st = *c->impl();
        st.fixtures.clear();
        st.slot = nullptr;
        st.implicitSlot.reset();
    }
    // Box2D announces joints lost with a destroyed body, but not those that go with the whole
    // world, so the remaining ones are walked by hand.
    for (b2Joint* j = world_.GetJointList(); j; j = j->GetNext()) jointListener_.SayGoodbye(j);
}

void Box2DWorld::JointListener::SayGoodbye(b2Joint* joint) {
    // Only the owner's pointer is cleared; Box2D frees the joint itself.
    if (auto* owner = reinterpret_cast<HingeJoint::Impl*>(joint->GetUserData().pointer)) owner->joint = nullptr;
}

bool Box2DWorld::Waker::ReportFixture(b2Fixture* fixture) {
    fixture->GetBody()->SetAwake(true);  // ignored by static bodies
    return true;
}

void Box2DWorld::WakeAround(b2Body& body) {
    // A static body never wakes, so the bodies whose boxes overlap its fixtures are woken instead.
    // The test is by box, so a near neighbour may wake without touching.
    if (body.GetType() != b2_staticBody) {
        body.SetAwake(true);
        return;
    }
    if (!body.IsEnabled()) return;  // no broad-phase proxies to look around
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) world_.QueryAABB(&waker_, f->GetAABB(i));
}

Box2DWorld* Box2DWorld::Of(const Component& c) { return dynamic_cast<Box2DWorld*>(engine::EngineOf(c).physics()); }

// --- the step ----------------------------------------------------------------------------------

void Box2DWorld::Step(float seconds) {
    // Shapes can be rebuilt before poses are pushed because placements are computed from the scene
    // objects, not from the Box2D bodies. The choice of continuous collision reads fixture boxes,
    // so it comes after both.
    RefreshShapes();
    PushTransforms();
    ChooseContinuousCollision(seconds);
    world_.Step(seconds, kVelocityIterations, kPositionIterations);
    // Read back before the events, so handlers see the step's positions and whatever they move
    // reaches the bodies at the next step.
    PullTransforms();
    contacts_.Update(world_);
}

void Box2DWorld::RefreshShapes() {
    reattach_.clear();
    // Owners are checked again only after bodies or the tree changed. A new owner can also mean a
    // new scale, so the first check implies the second.
    const bool checkOwners = bodiesChanged_ || checkedTreeChanges_ != engine_.treeChanges();
    const bool checkScales = checkOwners || checkedScaleChanges_ != engine_.scaleChanges();
    // Cleared before the work: a body first created while reattaching below sets it again, and the
    // next step then checks the owners once more.
    bodiesChanged_ = false;
    checkedTreeChanges_ = engine_.treeChanges();
    checkedScaleChanges_ = engine_.scaleChanges();
    for (Collider* c : colliders_) {
        Collider::Impl& st = *c->impl();
        // Only collected here, because Unattach erases from `colliders_` and would upset this
        // loop.
        if (checkOwners && !AttachedWhereItBelongs(*c)) {
            reattach_.push_back(c);
            continue;
        }
        // A shape on a child object is never skipped, as the child can move relative to its body
        // without any tree or scale change.
        if (!checkScales && st.slot->object == &c->gameObject()) continue;
        const Placement placement = PlacementOf(*c, *st.slot);
        // Compares with the placement the fixtures were built with, not with last step's, so slow
        // drift adds up until it causes a rebuild.
        if (placement.Near(st.placement)) continue;
        DestroyFixtures(*c);
        BuildFixtures(*c, placement);
        // New fixtures start at density 1, so the body's mass has to be spread again.
        ApplyMass(*st.slot);
    }
    for (Collider* c : reattach_) {
        Unattach(*c);
        Attach(*c);
    }
}

// Continuous collision between moving bodies costs much where they crowd (Box2D checks every
// such pair each step), so a body has it while it is fast for its size, or always where its
// template asks for it.
void Box2DWorld::ChooseContinuousCollision(float seconds) {
    for (BodySlot* slot : slots_) {
        b2Body& b = *slot->body;
        // Implicit static bodies have no component to read `bullet` from, and disabled bodies have
        // no boxes to measure.
        if (!slot->component || b.GetType() != b2_dynamicBody || !b.IsEnabled()) continue;
        // For a body 1 unit across and a 0.02 s step, the limit is 0.5 units a step, or 25 units
        // per second. Without solid shapes the size is 0, so any motion counts as fast.
        const bool fast = b.IsAwake() && b.GetLinearVelocity().Length() * seconds > kFastStepShare * SmallestSize(b);
        const bool wanted = slot->component->bullet || fast;
        if (b.IsBullet() != wanted) b.SetBullet(wanted);
    }
}

void Box2DWorld::PushTransforms() {
    const std::uint64_t tree = engine_.treeChanges();
    for (BodySlot* slot : slots_) {
        // Moves made while a body is disabled are not lost: SetBodyEnabled copies the pose when it
        // is switched on.
        if (!slot->body->IsEnabled()) continue;
        const GameObject& o = *slot->object;
        const std::uint64_t writes = o.transformWrites();
        if (slot->poseCheckedAtTree == tree && slot->poseCheckedAtWrites == writes) continue;
        // Exact comparison works because the stored values were themselves read from the object.
        if (o.position().xy() != slot->objectPosition || o.rotation() != slot->objectRotation) SyncFromObject(*slot);
        slot->poseCheckedAtTree = tree;
        slot->poseCheckedAtWrites = o.transformWrites();
    }
}

void Box2DWorld::PullTransforms() {
    moved_.clear();
    for (BodySlot* slot : slots_) {
        const b2Body& b = *slot->body;
        if (b.GetType() == b2_staticBody || !b.IsEnabled()) continue;
        const b2Vec2 p = b.GetPosition();
        // Skips sleeping and unmoved bodies, and also those just placed by SyncFromObject that the
        // simulation then left alone.
        if (p.x == slot->bodyPosition.x && p.y == slot->bodyPosition.y && b.GetAngle() == slot->bodyAngle) continue;
        moved_.emplace_back(Depth(*slot->object), slot);
    }
    // Parents first: moving a parent carries its children, which are then put where Box2D says.
    std::stable_sort(moved_.begin(), moved_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // If a parent moves from 0 to 1, it carries its child from 2 to 3; the child's body at 2.5
    // then puts the child at 2.5. A child whose own body did not move is not in this list: its
    // carried pose differs from the stored one, so the next PushTransforms moves the body along.
    for (auto& [depth, slot] : moved_) {
        const b2Body& b = *slot->body;
        GameObject& o = *slot->object;
        const b2Vec2 p = b.GetPosition();
        o.setPosition({p.x, p.y, o.position().z});
        if (!b.IsFixedRotation()) o.setRotation(b.GetAngle() / kDegToRad);
        // Read back instead of reusing the written values: rounding through the parent's transform
        // could make them differ, and PushTransforms would take that for a move by code.
        slot->objectPosition = o.position().xy();
        slot->objectRotation = o.rotation();
        slot->bodyPosition = {p.x, p.y};
        slot->bodyAngle = b.GetAngle();
    }
}

void Box2DWorld::SyncFromObject(BodySlot& slot) {
    const Vec3 p = slot.object->position();
    const float r = slot.object->rotation();
    // SetTransform leaves the velocity alone, so a body moved by code keeps its speed.
    slot.body->SetTransform({p.x, p.y}, r * kDegToRad);
    slot.objectPosition = p.xy();
    slot.objectRotation = r;
    // Recording the body's side too keeps PullTransforms from reading this move as one made by the
    // simulation.
    slot.bodyPosition = {slot.body->GetPosition().x, slot.body->GetPosition().y};
    slot.bodyAngle = slot.body->GetAngle();
    WakeAround(*slot.body);
}

// --- bodies ------------------------------------------------------------------------------------

void Box2DWorld::Track(BodySlot& slot, const b2BodyDef& def) {
    // The caller must have set `slot.object`, whose pose is recorded here.
    slot.body = world_.CreateBody(&def);
    slot.poseCheckedAtTree = BodySlot::kNeverChecked;
    slot.objectPosition = slot.object->position().xy();
    slot.objectRotation = slot.object->rotation();
    slot.bodyPosition = {def.position.x, def.position.y};
    slot.bodyAngle = def.angle;
    slots_.push_back(&slot);
}

void Box2DWorld::Untrack(BodySlot& slot) {
    // Destroying a body also destroys its joints, and the joint listener clears their owners'
    // pointers during this call.
    world_.DestroyBody(slot.body);
    slot.body = nullptr;
    std::erase(slots_, &slot);
}

b2Body& Box2DWorld::EnsureBody(Body& body) {
    BodySlot& slot = body.impl()->slot;
    // The component's settings are read only when the body is made; later calls return it
    // unchanged.
    if (slot.body) return *slot.body;
    GameObject& o = body.gameObject();
    b2BodyDef def;
    def.type = ToB2(body.type);
    def.position = {o.position().x, o.position().y};
    def.angle = o.rotation() * kDegToRad;
    def.gravityScale = body.gravityScale;
    def.linearDamping = body.linearDrag;
    def.fixedRotation = body.fixedRotation;
    def.bullet = body.bullet;
    def.enabled = body.isActiveAndEnabled();
    // Box2D holds the slot's address, so the slot must stay in place for as long as the body
    // exists.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&slot);
    slot.object = &o;
    slot.component = &body;
    // Shapes already attached to a body higher up, or to one of their own, may now belong here.
    bodiesChanged_ = true;
    Track(slot, def);
    return *slot.body;
}

void Box2DWorld::SetBodyEnabled(Body& body, bool enabled) {
    b2Body& b = EnsureBody(body);
    if (b.IsEnabled() == enabled) return;
    BodySlot& slot = body.impl()->slot;
    if (enabled) {
        b.SetEnabled(true);
        SyncFromObject(slot);
        return;
    }
    // Exits are gathered for all shapes before any is delivered, as a handler may change
    // `slot.colliders`. Take removes a pair from the record, so a pair is not returned twice.
    std::vector<ContactTracker::Event> exits;
    for (Collider* c : slot.colliders) {
        auto taken = contacts_.Take(*c);
        exits.insert(exits.end(), taken.begin(), taken.end());
    }
    b.SetEnabled(false);
    contacts_.Deliver(exits);
}

void Box2DWorld::SetBodyType(Body& body, BodyType type) {
    b2Body& b = EnsureBody(body);
    b.SetType(ToB2(type));
    // SetType recomputes the mass from the fixtures, so it is set again; a body with only edges
    // that turns dynamic needs its mass given directly.
    ApplyMass(body.impl()->slot);
    // Box2D finds the new contacts of a retyped body a step late unless the body is also moved.
    if (b.IsEnabled()) SyncFromObject(body.impl()->slot);
}

void Box2DWorld::DestroyBody(Body& body, bool report) {
    Body::Impl& st = *body.impl();
    // Set even when no Box2D body was ever made, so that NearestBody stops offering this one.
    st.dying = true;
    bodiesChanged_ = true;
    if (!st.slot.body) return;
    // A copy, because Unattach erases from the slot's own list.
    const std::vector<Collider*> attached = st.slot.colliders;
    std::vector<ContactTracker::Event> exits;
    for (Collider* c : attached) {
        auto taken = contacts_.Take(*c);
        exits.insert(exits.end(), taken.begin(), taken.end());
        Unattach(*c);
    }
    Untrack(st.slot);
    if (report) contacts_.Deliver(exits);
}

// --- shapes ------------------------------------------------------------------------------------

BodySlot& Box2DWorld::SlotFor(Collider& collider) {
    if (Body* b = NearestBody(collider.gameObject())) {
        EnsureBody(*b);
        return b->impl()->slot;
    }
    Collider::Impl& st = *collider.impl();
    // The collider owns this slot, on the heap so that its address holds. Its `component` stays
    // null, which marks it as implicit for ApplyMass and AttachedWhereItBelongs.
    st.implicitSlot = std::make_unique<BodySlot>();
    BodySlot& slot = *st.implicitSlot;
    slot.object = &collider.gameObject();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = {slot.object->position().x, slot.object->position().y};
    def.angle = slot.object->rotation() * kDegToRad;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&slot);
    Track(slot, def);
    return slot;
}

bool Box2DWorld::AttachedWhereItBelongs(Collider& collider) {
    const BodySlot& slot = *collider.impl()->slot;
    // A shape on its body's own object stays there until the body goes, which detaches it.
    if (slot.component && slot.object == &collider.gameObject()) return true;
    const Body* nearest = NearestBody(collider.gameObject());
    // A slot of the shape's own is right only while no living body is above it.
    return nearest ? &nearest->impl()->slot == &slot : !slot.component;
}

void Box2DWorld::Attach(Collider& collider) {
    Collider::Impl& st = *collider.impl();
    if (st.slot) return;
    // Zero means never attached. The number is kept when the shape is attached again, so its place
    // in the event order does not change.
    if (st.serial == 0) st.serial = ++nextSerial_;
    st.slot = &SlotFor(collider);
    st.slot->colliders.push_back(&collider);
    colliders_.push_back(&collider);
    BuildFixtures(collider, PlacementOf(collider, *st.slot));
    ApplyMass(*st.slot);
}

void Box2DWorld::Detach(Collider& collider, bool report) {
    if (!collider.impl()->slot) return;
    // Pairs are taken while the shape is still attached; handlers run once it is fully gone.
    auto exits = contacts_.Take(collider);
    Unattach(collider);
    if (report) contacts_.Deliver(exits);
}

void Box2DWorld::SetTrigger(Collider& collider, bool trigger) {
    Collider::Impl& st = *collider.impl();
    if (!st.slot) return;
    // The taken pairs keep their old kind, so a solid turned trigger gets collision exits now and
    // a trigger enter from the next Update if it still touches.
    auto exits = contacts_.Take(collider);
    for (b2Fixture* f : st.fixtures) f->SetSensor(trigger);
    WakeAround(*st.slot->body);
    contacts_.Deliver(exits);
}

void Box2DWorld::BuildFixtures(Collider& collider, const Placement& placement) {
    Collider::Impl& st = *collider.impl();
    // Recorded even if building fails, so RefreshShapes does not retry and log the same bad shape
    // while its placement stays.
    st.placement = placement;
    b2FixtureDef def;
    def.friction = std::max(0.0f, collider.friction);
    def.restitution = std::max(0.0f, collider.restitution);
    def.isSensor = collider.isTrigger;
    def.density = 1.0f;  // ApplyMass sets the real one
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    const std::string error = BuildShapes(collider, placement, [&](const b2Shape& shape) {
        def.shape = &shape;
        // CreateFixture clones the shape, so the one passed in need not outlive this call.
        st.fixtures.push_back(st.slot->body->CreateFixture(&def));
    });
    if (!error.empty())
        engine_.log().Write("La forma de colisión de '" + collider.gameObject().name() + "' no es válida: " + error);
    WakeAround(*st.slot->body);
}

void Box2DWorld::DestroyFixtures(Collider& collider) {
    Collider::Impl& st = *collider.impl();
    for (b2Fixture* f : st.fixtures) st.slot->body->DestroyFixture(f);
    st.fixtures.clear();
}

void Box2DWorld::Unattach(Collider& collider) {
    Collider::Impl& st = *collider.impl();
    if (!st.slot) return;
    DestroyFixtures(collider);
    BodySlot& slot = *st.slot;
    std::erase(slot.colliders, &collider);
    std::erase(colliders_, &collider);
    st.slot = nullptr;
    // An implicit slot goes with its one shape: its body first, while the slot still exists, then
    // the slot. A shared body stays and its remaining shapes take over the full mass.
    if (&slot == st.implicitSlot.get()) {
        Untrack(slot);
        st.implicitSlot.reset();
    } else {
        ApplyMass(slot);
    }
}

// The density of every shape of a body is set so that the body weighs its `mass`. Box2D 2.4
// scales gravity by the mass, so a dynamic body without area (no shapes, only edges) gets its
// mass directly, and a body always weighs something.
void Box2DWorld::ApplyMass(BodySlot& slot) {
    if (!slot.component) return;
    constexpr float kMinMass = 1e-3f;  // kg
    const float mass = std::max(kMinMass, slot.component->mass);
    float area = 0;
    for (b2Fixture* f = slot.body->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData unit;
        // At density 1 the mass equals the area. A body of mass 6 with shapes of area 1 and 2 gets
        // density 2, so they weigh 2 and 4.
        f->GetShape()->ComputeMass(&unit, 1.0f);
        area += unit.mass;
    }
    const float density = area > 0 ? mass / area : 0.0f;
    for (b2Fixture* f = slot.body->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(density);
    // SetDensity alone does not change the body's mass; this call does.
    slot.body->ResetMassData();
    if (area > 0 || slot.body->GetType() != b2_dynamicBody) return;
    b2MassData data;
    data.mass = mass;
    data.center.SetZero();
    data.I = 0;
    // Must come after ResetMassData, which would overwrite it. With zero inertia, torque does not
    // turn the body.
    slot.body->SetMassData(&data);
}

// --- joints ------------------------------------------------------------------------------------

b2Body& Box2DWorld::anchorBody() {
    // The default definition is a static body at the origin. It is not in `slots_`, so the pose
    // exchange leaves it alone, and it goes with the world.
    if (!anchor_) {
        b2BodyDef def;
        anchor_ = world_.CreateBody(&def);
    }
    return *anchor_;
}

}  // namespace lumbre::physics

namespace lumbre::engine {

std::unique_ptr<PhysicsWorld> CreatePhysicsWorld(Engine& engine) {
    return std::make_unique<physics::Box2DWorld>(engine);
}

}  // namespace lumbre::engine
