// Solid contacts: enter, stay every step, exit, with the other object's tag; and the falling
// platform, which turns dynamic and into a trigger to fall through the ground and the player.

#include <gtest/gtest.h>

#include "physics/PhysicsScene.hpp"

namespace lumbre::test {
namespace {

using Strings = std::vector<std::string>;

EventRecorder& Rec(GameObject& o) { return *o.GetComponent<EventRecorder>(); }

TEST(ContactTest, LandingStayingAndLeavingAreReportedWithTags) {
    Harness h;
    GameObject& ground = TileGround(h);
    ground.AddComponent<EventRecorder>();
    GameObject& box = DynamicBox(h, "Caja", {0, 1.5f});
    box.setTag("Player");
    box.AddComponent<EventRecorder>();
    h.RunSeconds(1);
    ASSERT_EQ(Rec(box).changes(), Strings{"CollisionEnter Ground"});
    EXPECT_EQ(Rec(ground).changes(), Strings{"CollisionEnter Player"});

    const int staysBefore = Rec(box).contactStay;
    Steps(h, 10);
    EXPECT_EQ(Rec(box).contactStay, staysBefore + 10);  // every step while touching

    box.setPosition({0, 5});  // lifted away by code
    Steps(h, 1);
    EXPECT_EQ(Rec(box).changes(), (Strings{"CollisionEnter Ground", "CollisionExit Ground"}));
    EXPECT_EQ(Rec(ground).changes(), (Strings{"CollisionEnter Player", "CollisionExit Player"}));
    // Enter, then a stay on every step, then the exit: no gaps, no repeats.
    const auto& notes = Rec(box).notes;
    for (std::size_t i = 1; i + 1 < notes.size(); ++i) EXPECT_EQ(notes[i], "CollisionStay Ground");
}

TEST(ContactTest, ShapeSwitchedOffWhileTouchingReportsTheExitAtOnce) {
    Harness h;
    TileGround(h);
    GameObject& box = DynamicBox(h, "Caja", {0, 0.52f});
    box.AddComponent<EventRecorder>();
    Steps(h, 3);
    ASSERT_EQ(Rec(box).contactEnter, 1);
    box.GetComponent<BoxCollider>()->setEnabled(false);
    EXPECT_EQ(Rec(box).changes(), (Strings{"CollisionEnter Ground", "CollisionExit Ground"}));
    h.RunSeconds(1);
    EXPECT_LT(box.position().y, -2.0f);  // nothing holds it any more
}

TEST(ContactTest, BodySwitchedOffReportsTheExitsOfItsShapes) {
    Harness h;
    GameObject& ground = TileGround(h);
    ground.AddComponent<EventRecorder>();
    GameObject& box = DynamicBox(h, "Caja", {0, 0.52f});
    Steps(h, 3);
    box.GetComponent<Body>()->setEnabled(false);
    EXPECT_EQ(Rec(ground).changes(), (Strings{"CollisionEnter Untagged", "CollisionExit Untagged"}));
    h.RunSeconds(1);
    EXPECT_NEAR(box.position().y, 0.52f, 0.02f);  // a switched-off body stays where it was
    box.GetComponent<Body>()->setEnabled(true);
    Steps(h, 2);
    EXPECT_EQ(Rec(ground).contactEnter, 2);
}

// The falling platform of the levels: kinematic and solid while resting, dynamic and a trigger
// while it falls, back to kinematic and solid at its start.
class FallingPlatformTest : public ::testing::Test {
protected:
    static constexpr float kRestY = 3.0f;

    void SetUp() override {
        Build(h, "Suelo", {0, 0}, [](GameObject& o) {
            o.setTag("Ground");
            AddBody(o, BodyType::Static);
            AddBox(o, {20, 1});
        });
        platform = &Build(h, "Plataforma", {0, kRestY}, [](GameObject& o) {
            o.setTag("Plataform");
            AddBody(o, BodyType::Kinematic);
            AddBox(o, {3, 0.5f});
            o.AddComponent<EventRecorder>();
        });
        player = &DynamicBox(h, "Jugador", {0, kRestY + 0.77f});
        player->setTag("Player");
        player->AddComponent<EventRecorder>();
        h.RunSeconds(0.5);
    }

    void Fall() {
        platform->GetComponent<Body>()->setType(BodyType::Dynamic);
        platform->GetComponent<BoxCollider>()->setTrigger(true);
    }

    void Respawn() {
        platform->setPosition({0, kRestY});
        Body& body = *platform->GetComponent<Body>();
        body.setType(BodyType::Kinematic);
        body.setVelocity({0, 0});
        platform->GetComponent<BoxCollider>()->setTrigger(false);
    }

    Harness h;
    GameObject* platform = nullptr;
    GameObject* player = nullptr;
};

TEST_F(FallingPlatformTest, RestingPlatformCarriesTheLandedPlayer) {
    EXPECT_EQ(Rec(*player).changes(), Strings{"CollisionEnter Plataform"});
    EXPECT_NEAR(player->position().y, kRestY + 0.75f, 0.03f);
    EXPECT_FLOAT_EQ(platform->position().y, kRestY);  // kinematic: gravity does not pull it
}

TEST_F(FallingPlatformTest, DroppedPlatformFallsThroughTheGroundAndThePlayer) {
    Fall();
    EXPECT_EQ(Rec(*player).changes(), (Strings{"CollisionEnter Plataform", "CollisionExit Plataform"}));
    h.RunSeconds(2);
    EXPECT_LT(platform->position().y, -5.0f);
    EXPECT_NEAR(player->position().y, 1.0f, 0.03f);  // the player landed on the ground
    const Strings platformNotes = Rec(*platform).changes();
    EXPECT_NE(std::find(platformNotes.begin(), platformNotes.end(), "TriggerEnter Ground"), platformNotes.end());
    EXPECT_NE(std::find(platformNotes.begin(), platformNotes.end(), "TriggerExit Ground"), platformNotes.end());
}

TEST_F(FallingPlatformTest, ReturnedPlatformRestsAtItsStartAndIsSolidAgain) {
    Fall();
    h.RunSeconds(1);
    Respawn();
    h.RunSeconds(1);
    EXPECT_FLOAT_EQ(platform->position().y, kRestY);
    EXPECT_EQ(platform->GetComponent<Body>()->velocity(), (Vec2{0, 0}));
    GameObject& box = DynamicBox(h, "Caja", {0.5f, kRestY + 2});
    h.RunSeconds(1);
    EXPECT_NEAR(box.position().y, kRestY + 0.75f, 0.03f);
}

}  // namespace
}  // namespace lumbre::test
