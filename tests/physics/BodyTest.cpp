// Bodies: landing on tile ground, forces, impulses, mass, the player's velocity clamp.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "physics/PhysicsScene.hpp"

namespace lumbre::test {
namespace {

// Checks how a dynamic body answers to ground contact, forces, impulses, drag, gravity scale and a
// hinge, by comparing simulated motion with values worked out by hand. Each test owns its Harness,
// builds objects so that their fields are set before the components wake, advances time with Steps
// or RunSeconds, then reads position or velocity back. Forces wait for the next step while
// impulses and setVelocity show at once, so the order of calls and steps decides what an
// expectation means.
constexpr float kRestTolerance = 0.03f;  // metres: Box2D keeps a skin of about 1.5 cm between shapes

TEST(BodyTest, DroppedBoxLandsOnTileGroundAndRests) {
    Harness h;
    TileGround(h);
    // The fall of 3.5 m takes about 0.85 s, so three seconds leave time to settle. At x = 0.3 the
    // box spans -0.2 to 0.8 and rests across the seam at x = 0.
    GameObject& box = DynamicBox(h, "Caja", {0.3f, 4.0f});
    h.RunSeconds(3);
    EXPECT_NEAR(box.position().y, 0.5f, kRestTolerance);
    EXPECT_NEAR(box.position().x, 0.3f, 1e-3f);
    Body& body = *box.GetComponent<Body>();
    EXPECT_NEAR(body.velocity().y, 0.0f, 1e-2f);
    h.RunSeconds(2);
    EXPECT_NEAR(box.position().y, 0.5f, kRestTolerance);
}

TEST(BodyTest, BoxSlidesAcrossTileSeamsWithoutSnagging) {
    Harness h;
    TileGround(h);
    GameObject& box = DynamicBox(h, "Caja", {-15.0f, 0.52f});
    Body& body = *box.GetComponent<Body>();
    // In 4 s at 6 m/s the box goes from x = -15 to about 9, short of the ground's end at x = 20.
    // Gravity presses it down all the way, so friction would show as lost speed just like a snag.
    body.setVelocity({6, 0});
    h.RunSeconds(4);  // crosses about 24 seams
    EXPECT_NEAR(body.velocity().x, 6.0f, 0.05f);
    EXPECT_NEAR(box.position().y, 0.5f, kRestTolerance);
    EXPECT_NEAR(body.angularVelocity(), 0.0f, 1e-4f);
}

struct PushCase {
    const char* name;
    // Independent of the area of size: the 3 x 0.5 case has area 1.5 but mass 2, so a mass derived
    // from the shape would give the wrong velocity.
    float mass;
    Vec2 size;
    Vec2 push;
};

void PrintTo(const PushCase& c, std::ostream* os) {
    *os << c.name << ": " << c.mass << " kg, " << c.size.x << " x " << c.size.y << " box, pushed (" << c.push.x
        << ", " << c.push.y << ")";
}

class ForceTest : public ::testing::TestWithParam<PushCase> {};

TEST_P(ForceTest, ForceActsForTheComingStepOnly) {
    const PushCase& c = GetParam();
    Harness h;
    GameObject& o = Build(h, "Cuerpo", {0, 5}, [&](GameObject& obj) {
        // Gravity scale 0 leaves the push as the only cause of motion.
        AddBody(obj, BodyType::Dynamic, c.mass, 0.0f);
        AddBox(obj, c.size);
    });
    Body& body = *o.GetComponent<Body>();
    body.AddForce(c.push);
    EXPECT_EQ(body.velocity(), (Vec2{0, 0}));  // nothing until the step
    Steps(h, 1);
    const float dt = static_cast<float>(kStep);
    // For the light box this is 3 / 0.5 * 0.02 = 0.12 m/s in x and -4 / 0.5 * 0.02 = -0.16 m/s in
    // y.
    EXPECT_NEAR(body.velocity().x, c.push.x / c.mass * dt, 1e-5f);
    EXPECT_NEAR(body.velocity().y, c.push.y / c.mass * dt, 1e-5f);
    // Without a new AddForce these steps must change nothing; a force that stayed on would take
    // the unit box from 0.2 to 0.8 m/s.
    Steps(h, 3);
    EXPECT_NEAR(body.velocity().x, c.push.x / c.mass * dt, 1e-5f);
    EXPECT_NEAR(body.velocity().y, c.push.y / c.mass * dt, 1e-5f);
}

TEST_P(ForceTest, ImpulseChangesVelocityAtOnce) {
    const PushCase& c = GetParam();
    Harness h;
    GameObject& o = Build(h, "Cuerpo", {0, 5}, [&](GameObject& obj) {
        AddBody(obj, BodyType::Dynamic, c.mass, 0.0f);
        AddBox(obj, c.size);
    });
    Body& body = *o.GetComponent<Body>();
    // A nonzero start shows that the impulse adds to the velocity instead of replacing it: the
    // light box goes from (1, 1) to (7, -7) with no step run.
    body.setVelocity({1, 1});
    body.AddImpulse(c.push);
    EXPECT_NEAR(body.velocity().x, 1 + c.push.x / c.mass, 1e-5f);
    EXPECT_NEAR(body.velocity().y, 1 + c.push.y / c.mass, 1e-5f);
}

// The mass is the body's whatever the size of its shapes.
INSTANTIATE_TEST_SUITE_P(MassesAndSizes, ForceTest,
                         ::testing::Values(PushCase{"UnitBoxPushedRight", 1.0f, {1, 1}, {10, 0}},
                                           PushCase{"HeavyWideBoxPushedUp", 2.0f, {3, 0.5f}, {0, 5}},
                                           PushCase{"LightSmallBoxPushedRightAndDown", 0.5f, {0.25f, 0.25f}, {3, -4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BodyTest, MassIsSharedByShapesOnChildren) {
    Harness h;
    GameObject& o = Build(h, "Cuerpo", {0, 5}, [&](GameObject& obj) {
        AddBody(obj, BodyType::Dynamic, 3.0f, 0.0f);
        AddBox(obj, {1, 1});
    });
    // The child has a collider but no body of its own, so its box belongs to the parent's body.
    Build(h, "Pie", {0, -1}, [&](GameObject& child) { AddBox(child, {2, 0.5f}); }, &o);
    Body& body = *o.GetComponent<Body>();
    body.AddImpulse({6, 0});
    // 6 / 3 kg = 2 m/s; if each of the two shapes weighed 3 kg, the result would be 1 m/s.
    EXPECT_NEAR(body.velocity().x, 2.0f, 1e-5f);
}

TEST(BodyTest, GravityScaleAndDragShapeTheFall) {
    Harness h;
    GameObject& still = Build(h, "SinGravedad", {0, 10}, [](GameObject& o) {
        AddBody(o, BodyType::Dynamic, 1.0f, 0.0f);
        AddBox(o, {1, 1});
    });
    GameObject& half = Build(h, "MediaGravedad", {5, 10}, [](GameObject& o) {
        AddBody(o, BodyType::Dynamic, 1.0f, 0.5f);
        AddBox(o, {1, 1});
    });
    GameObject& dragged = Build(h, "ConFreno", {10, 10}, [](GameObject& o) {
        AddBody(o, BodyType::Dynamic).linearDrag = 5.0f;
        AddBox(o, {1, 1});
    });
    // Fifty steps make one second. That is five time constants of the 5/s drag, so the dragged box
    // is within about 1% of its final speed.
    Steps(h, 50);
    EXPECT_FLOAT_EQ(still.position().y, 10.0f);
    EXPECT_NEAR(half.GetComponent<Body>()->velocity().y, -9.81f * 0.5f, 0.01f);
    // Drag 5/s against gravity: the speed tends to g / 5 ≈ 1.96 m/s.
    EXPECT_NEAR(dragged.GetComponent<Body>()->velocity().y, -9.81f / 5.0f, 0.05f);
}

// The player's motor: a run force each step, then the horizontal speed clamped by setting the
// velocity. The clamp holds through the step and leaves the fall alone.
class ClampedRunner final : public Component {
public:
    static constexpr float kForce = 50.0f;
    static constexpr float kMaxSpeed = 5.0f;
    Body* body = nullptr;
    float fastestSeen = 0;
    void FixedUpdate() override {
        // Sampled before the clamp, so it records the speed the previous step produced.
        fastestSeen = std::max(fastestSeen, std::abs(body->velocity().x));
        body->AddForce({kForce, 0});
        // The force just added is still pending, so the clamp cannot cut it. From 5 m/s the step
        // adds 50 * 0.02 = 1 m/s at mass 1; the next call sees 6 and sets 5 again.
        const Vec2 v = body->velocity();
        body->setVelocity({Clamp(v.x, -kMaxSpeed, kMaxSpeed), v.y});
    }
};

TEST(BodyTest, VelocityClampSetEachStepHolds) {
    Harness h;
    GameObject& o = Build(h, "Jugador", {0, 50}, [](GameObject& obj) {
        AddBody(obj, BodyType::Dynamic);
        AddBox(obj, {0.8f, 1.6f});
    });
    auto& runner = o.AddComponent<ClampedRunner>();
    // FixedUpdate uses this pointer unchecked, so it must be set before the first step.
    runner.body = o.GetComponent<Body>();
    Steps(h, 50);
    const float dt = static_cast<float>(kStep);
    // At most one step's worth of force above the limit, never accumulated.
    EXPECT_LE(runner.fastestSeen, ClampedRunner::kMaxSpeed + ClampedRunner::kForce * dt + 1e-4f);
    // Shows that the limit was really reached; a runner that never got there would also meet the
    // upper bound.
    EXPECT_GT(runner.fastestSeen, ClampedRunner::kMaxSpeed);
    EXPECT_NEAR(runner.body->velocity().y, -9.81f * 50 * dt, 0.01f);
    EXPECT_LT(o.position().x, (ClampedRunner::kMaxSpeed + ClampedRunner::kForce * dt) * 50 * dt);
}

TEST(BodyTest, HingeHoldsTheBallAtTheChainLength) {
    Harness h;
    const Vec2 pivot{0, 5};
    GameObject& ball = Build(h, "Bola", {2, 5}, [&](GameObject& o) {
        Body& b = AddBody(o, BodyType::Dynamic);
        // The hinge anchor is a point in the ball's own frame, so the ball has to turn as it
        // swings; with fixed rotation the anchor would stay 2 m to its left.
        b.fixedRotation = false;
        o.AddComponent<CircleCollider>().radius = 0.4f;
        HingeJoint& hinge = o.AddComponent<HingeJoint>();
        // From the ball at (2, 5) this lands on the pivot (0, 5), so the joint starts unstretched
        // with an arm of 2 m.
        hinge.anchor = {-2, 0};
        hinge.connectedAnchor = pivot;
    });
    float lowest = 5;
    for (int i = 0; i < 150; ++i) {
        Steps(h, 1);
        lowest = std::min(lowest, ball.position().y);
        EXPECT_NEAR((ball.position().xy() - pivot).length(), 2.0f, 0.05f);
    }
    EXPECT_NEAR(lowest, 3.0f, 0.05f);  // it swung through the bottom of the arc
}

}  // namespace
}  // namespace lumbre::test
