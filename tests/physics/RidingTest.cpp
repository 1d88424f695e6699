// Transforms and bodies in step: code that moves an object moves its body, and a dynamic body
// whose object is a child of a moving object is carried by the parent's movement.

#include <gtest/gtest.h>

#include <ostream>

#include "physics/PhysicsScene.hpp"

namespace lumbre::test {
namespace {

/// Moves its object by code every physics step, as the level's platforms do.
class Mover final : public Component {
public:
    Vec2 velocity{};
    void FixedUpdate() override { gameObject().Translate(Vec3(velocity * static_cast<float>(kStep))); }
};

struct RideCase {
    const char* name;
    bool parented;
    Vec2 platformVelocity;
    Vec2 riderVelocity;  // the rider's own, kept while it is carried
    Vec2 expectedShift;  // of the rider after one second
};

void PrintTo(const RideCase& c, std::ostream* os) {
    const auto put = [os](Vec2 v) { *os << "(" << v.x << ", " << v.y << ")"; };
    *os << c.name << ": platform moving ";
    put(c.platformVelocity);
    *os << " m/s, rider's own ";
    put(c.riderVelocity);
    *os << " m/s, shifted by ";
    put(c.expectedShift);
}

class RideScene : public ::testing::Test {
protected:
    static constexpr float kRiderY = 0.75f;  // standing on the platform's top at y = 0.25

    void SetUp() override {
        platform = &Build(h, "Plataforma", {0, 0}, [](GameObject& o) {
            o.setTag("Plataform");
            AddBody(o, BodyType::Kinematic);
            AddBox(o, {6, 0.5f});
            o.AddComponent<EventRecorder>();
        });
        rider = &Build(h, "Jugador", {0, kRiderY + 0.01f}, [](GameObject& o) {
            o.setTag("Player");
            AddBody(o, BodyType::Dynamic);
            AddBox(o, {1, 1});
        });
        Steps(h, 10);  // settle on the platform
    }

    Harness h;
    GameObject* platform = nullptr;
    GameObject* rider = nullptr;
};

class RidingTest : public RideScene, public ::testing::WithParamInterface<RideCase> {};

TEST_P(RidingTest, RiderFollowsOnlyWhenParented) {
    const RideCase& c = GetParam();
    if (c.parented) rider->SetParent(platform);
    const Vec3 start = rider->position();
    platform->AddComponent<Mover>().velocity = c.platformVelocity;
    rider->GetComponent<Body>()->setVelocity(c.riderVelocity);
    Steps(h, 50);
    const Vec3 shift = rider->position() - start;
    EXPECT_NEAR(shift.x, c.expectedShift.x, 0.03f);
    EXPECT_NEAR(shift.y, c.expectedShift.y, 0.03f);
    EXPECT_NEAR(rider->position().y - platform->position().y, kRiderY, 0.03f);  // still on top
    EXPECT_EQ(platform->GetComponent<EventRecorder>()->contactExit, 0);          // never left it
    EXPECT_NEAR(rider->GetComponent<Body>()->velocity().x, c.riderVelocity.x, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RidingTest,
    ::testing::Values(RideCase{"NotParentedStaysBehind", false, {2, 0}, {0, 0}, {0, 0}},
                      RideCase{"ParentedIsCarried", true, {2, 0}, {0, 0}, {2, 0}},
                      RideCase{"ParentedKeepsItsOwnVelocity", true, {2, 0}, {1, 0}, {3, 0}},
                      RideCase{"ParentedRisesWithIt", true, {0, 1}, {0, 0}, {0, 1}},
                      RideCase{"ParentedSinksWithIt", true, {0, -1}, {0, 0}, {0, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RideScene, DetachedRiderStopsRiding) {
    rider->SetParent(platform);
    platform->AddComponent<Mover>().velocity = {2, 0};
    const float startX = rider->position().x;
    Steps(h, 25);
    rider->SetParent(nullptr);
    Steps(h, 25);
    EXPECT_NEAR(rider->position().x - startX, 1.0f, 0.03f);
    EXPECT_NEAR(platform->position().x, 2.0f, 1e-3f);
}

TEST(TransformSyncTest, TeleportMovesTheBodyAndKeepsItsVelocity) {
    Harness h;
    GameObject& box = DynamicBox(h, "Caja", {0, 10});
    Steps(h, 25);
    const Vec2 v = box.GetComponent<Body>()->velocity();
    box.setPosition({5, 20});
    Steps(h, 1);
    const float dt = static_cast<float>(kStep);
    EXPECT_FLOAT_EQ(box.position().x, 5.0f);
    EXPECT_NEAR(box.position().y, 20 + (v.y - 9.81f * dt) * dt, 1e-3f);
}

TEST(TransformSyncTest, RotationSetByCodeTurnsTheBody) {
    Harness h;
    TileGround(h);
    GameObject& plank = Build(h, "Tabla", {0, 3}, [](GameObject& o) {
        AddBody(o, BodyType::Dynamic);
        AddBox(o, {2, 0.5f});
    });
    plank.setRotation(90);
    h.RunSeconds(2);
    EXPECT_NEAR(plank.position().y, 1.0f, 0.03f);  // standing on its end
    EXPECT_FLOAT_EQ(plank.rotation(), 90.0f);      // fixed rotation keeps it there
}

TEST(TransformSyncTest, FreeBodyTurnsItsObject) {
    Harness h;
    TileGround(h);
    GameObject& wheel = Build(h, "Rueda", {0, 0.5f}, [](GameObject& o) {
        AddBody(o, BodyType::Dynamic).fixedRotation = false;
        o.AddComponent<CircleCollider>().radius = 0.5f;
    });
    wheel.GetComponent<Body>()->setAngularVelocity(3.0f);
    Steps(h, 10);
    EXPECT_GT(std::abs(wheel.rotation()), 10.0f);
}

}  // namespace
}  // namespace lumbre::test
