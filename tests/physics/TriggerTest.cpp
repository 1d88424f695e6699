// Trigger areas: enter, stay every step, exit; exits reported at once when a shape goes away;
// events on child shapes; handlers that switch shapes off while events are being delivered.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "physics/PhysicsScene.hpp"

namespace lumbre::test {
namespace {

using Strings = std::vector<std::string>;

/// A static 1×1 trigger area (no body: an implicit static one) with a recorder.
GameObject& TriggerArea(Harness& h, std::string name, Vec3 at, Vec2 size = {1, 1}) {
    return Build(h, std::move(name), at, [&](GameObject& o) {
        // Recorders log the other object by its tag, not its name: the visitor is named Visitante,
        // yet areas note "TriggerEnter Player". Areas built here therefore all read as Zona,
        // whatever name they are given.
        o.setTag("Zona");
        AddBox(o, size, true);
        o.AddComponent<EventRecorder>();
    });
}

/// A weightless dynamic 0.5×0.5 box tagged "Player" with a recorder.
GameObject& Visitor(Harness& h, Vec3 at, Vec2 velocity = {}) {
    GameObject& o = Build(h, "Visitante", at, [](GameObject& obj) {
        obj.setTag("Player");
        AddBody(obj, BodyType::Dynamic, 1.0f, 0.0f);
        AddBox(obj, {0.5f, 0.5f});
        obj.AddComponent<EventRecorder>();
    });
    o.GetComponent<Body>()->setVelocity(velocity);
    return o;
}

// Dereferences without a check, so the object must carry an EventRecorder. TriggerArea and Visitor
// add one; objects built another way need it added before they are passed here.
EventRecorder& Rec(GameObject& o) { return *o.GetComponent<EventRecorder>(); }

TEST(TriggerTest, BodyPassingThroughCountsEnterStaysAndExit) {
    Harness h;
    GameObject& zone = TriggerArea(h, "Zona", {0, 0});
    GameObject& visitor = Visitor(h, {-3, 0}, {5, 0});
    // At 0.1 m per step, 60 steps carry the visitor 6 m, from x = -3 to x = 3, so it starts and
    // ends well outside the area.
    Steps(h, 60);
    // Overlapping while the centres are within 0.75 of each other: 1.5 m at 5 m/s = 15 steps.
    for (EventRecorder* r : {&Rec(visitor), &Rec(zone)}) {
        EXPECT_EQ(r->triggerEnter, 1);
        EXPECT_EQ(r->triggerExit, 1);
        // The step that reports the enter does not count as a stay, so 15 overlapping steps give
        // about 14 stays. The range leaves one step either way for where the edges fall between
        // steps.
        EXPECT_GE(r->triggerStay, 13);
        EXPECT_LE(r->triggerStay, 15);
        EXPECT_EQ(r->contactEnter + r->contactStay + r->contactExit, 0);
    }
    // changes() leaves the stays out: at least 13 were counted above, yet only the enter and the
    // exit are listed.
    EXPECT_EQ(Rec(visitor).changes(), (Strings{"TriggerEnter Zona", "TriggerExit Zona"}));
    EXPECT_EQ(Rec(zone).changes(), (Strings{"TriggerEnter Player", "TriggerExit Player"}));
    EXPECT_NEAR(visitor.GetComponent<Body>()->velocity().x, 5.0f, 1e-4f);  // triggers do not push
}

// One way to make an area stop being a trigger while a body is inside it. The harness is passed
// along because removing an object goes through the engine.
struct SwitchOff {
    const char* name;
    std::function<void(Harness&, GameObject& zone)> act;
    bool atOnce;  // reported inside the call, before any step or frame
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of SwitchOff. Without it the parameter would be printed as raw bytes.
void PrintTo(const SwitchOff& c, std::ostream* os) {
    *os << c.name << (c.atOnce ? ", exit reported at once" : ", exit reported at the next frame");
}

class TriggerSwitchOffTest : public ::testing::TestWithParam<SwitchOff> {};

TEST_P(TriggerSwitchOffTest, ReportsTheExitOfTheBodyInside) {
    Harness h;
    GameObject& zone = TriggerArea(h, "Zona", {0, 0});
    GameObject& visitor = Visitor(h, {0.2f, 0});
    Steps(h, 3);
    ASSERT_EQ(Rec(visitor).triggerEnter, 1);
    // Three steps with the visitor at rest inside give one enter and two stays. These are
    // assertions because the exit checks below mean nothing if the overlap never began.
    ASSERT_EQ(Rec(visitor).triggerStay, 2);

    GetParam().act(h, zone);
    // Destroy takes effect at the next frame. Running that frame without a physics step shows that
    // the exit does not wait for the simulation.
    if (!GetParam().atOnce) FrameWithoutStep(h);
    EXPECT_EQ(Rec(visitor).triggerExit, 1);
    EXPECT_EQ(Rec(visitor).changes(), (Strings{"TriggerEnter Zona", "TriggerExit Zona"}));
    // More steps must add neither a stay nor a second exit. Only the visitor's recorder is read,
    // since in the ObjectRemoved case the area is gone by now.
    Steps(h, 3);
    EXPECT_EQ(Rec(visitor).triggerStay, 2);
    EXPECT_EQ(Rec(visitor).triggerExit, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerSwitchOffTest,
    ::testing::Values(
        SwitchOff{"ShapeDisabled", [](Harness&, GameObject& z) { z.GetComponent<BoxCollider>()->setEnabled(false); }, true},
        SwitchOff{"ObjectDeactivated", [](Harness&, GameObject& z) { z.SetActive(false); }, true},
        SwitchOff{"ObjectRemoved", [](Harness& h, GameObject& z) { h.engine().Destroy(z); }, false},
        SwitchOff{"TurnedSolid", [](Harness&, GameObject& z) { z.GetComponent<BoxCollider>()->setTrigger(false); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TriggerTest, SwitchedBackOnEntersAgainAtTheNextStep) {
    Harness h;
    GameObject& zone = TriggerArea(h, "Zona", {0, 0});
    GameObject& visitor = Visitor(h, {0, 0});
    Steps(h, 2);
    auto* shape = zone.GetComponent<BoxCollider>();
    shape->setEnabled(false);
    Steps(h, 2);
    shape->setEnabled(true);
    // Exits are reported inside the call, but enters are not: switching the shape on leaves the
    // count at 1 until a step finds the overlap again.
    EXPECT_EQ(Rec(visitor).triggerEnter, 1);
    Steps(h, 1);
    EXPECT_EQ(Rec(visitor).changes(), (Strings{"TriggerEnter Zona", "TriggerExit Zona", "TriggerEnter Zona"}));
}

TEST(TriggerTest, RemovingTheVisitorReportsItsExitToTheArea) {
    Harness h;
    GameObject& zone = TriggerArea(h, "Zona", {0, 0});
    GameObject& visitor = Visitor(h, {0, 0});
    Steps(h, 2);
    h.engine().Destroy(visitor);
    FrameWithoutStep(h);
    EXPECT_EQ(Rec(zone).changes(), (Strings{"TriggerEnter Player", "TriggerExit Player"}));
    Steps(h, 2);
    // The first two steps gave an enter and one stay; the two after the removal must add nothing.
    EXPECT_EQ(Rec(zone).triggerStay, 1);
}

// Box2D stops looking at bodies at rest; what code changes around them must still be noticed.
struct ChangeNearRest {
    const char* name;
    std::function<void(GameObject& zone, GameObject& box)> act;
};

void PrintTo(const ChangeNearRest& c, std::ostream* os) { *os << c.name; }

class ChangeNearRestTest : public ::testing::TestWithParam<ChangeNearRest> {};

// The area starts 10 m away, so the box falls asleep without touching it. After the change a
// single step has to report the enter, with nothing else waking the box.
TEST_P(ChangeNearRestTest, BodyAtRestEntersTheArea) {
    Harness h;
    TileGround(h);
    GameObject& box = DynamicBox(h, "Caja", {0, 0.5f});
    box.AddComponent<EventRecorder>();
    GameObject& zone = TriggerArea(h, "Zona", {10, 0.5f});
    h.RunSeconds(2);  // long enough for the box to fall asleep
    GetParam().act(zone, box);
    Steps(h, 1);
    EXPECT_EQ(Rec(box).triggerEnter, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeNearRestTest,
    ::testing::Values(
        ChangeNearRest{"AreaMovedOntoIt", [](GameObject& z, GameObject&) { z.setPosition({0, 0.5f}); }},
        ChangeNearRest{"AreaSwitchedOnOverIt",
                       [](GameObject& z, GameObject&) {
                           // The move happens while the shape is off, so it is switching it on
                           // that has to bring the sleeping box back into consideration.
                           // AreaMovedOntoIt covers the move of an enabled shape.
                           z.GetComponent<BoxCollider>()->setEnabled(false);
                           z.setPosition({0, 0.5f});
                           z.GetComponent<BoxCollider>()->setEnabled(true);
                       }},
        ChangeNearRest{"BodyTeleportedIntoIt", [](GameObject&, GameObject& b) { b.setPosition({10, 0.5f}); }}),
    [](const auto& info) { return std::string(info.param.name); });

// There is no ground here, only the block, whose underside is at y = -0.5. Ending below -2 means
// the sleeping box woke when its support turned into a trigger and fell right through it.
TEST(TriggerTest, SolidTurnedTriggerUnderABodyAtRestLetsItFall) {
    Harness h;
    GameObject& block = Build(h, "Bloque", {0, 0}, [](GameObject& o) { AddBox(o, {4, 1}); });
    GameObject& box = DynamicBox(h, "Caja", {0, 1});
    h.RunSeconds(2);
    block.GetComponent<BoxCollider>()->setTrigger(true);
    h.RunSeconds(1);
    EXPECT_LT(box.position().y, -2.0f);
}

TEST(TriggerTest, ChildShapeEventsGoToTheChildWithTheOtherShape) {
    Collider* seen = nullptr;  // before the harness: its teardown still reports the exit
    Harness h;
    TriggerArea(h, "Zona", {0, 0});
    GameObject& player = Visitor(h, {0, 3});
    // The position is in world space even with a parent: the feet sit on the area at the origin
    // while the player stays 3 m above. They have no Body, so their shape belongs to the player's.
    GameObject& feet = Build(h, "Pies", {0, 0}, [](GameObject& o) {
        o.setTag("Sensor");
        AddBox(o, {0.4f, 0.2f}, true);
        o.AddComponent<EventRecorder>();
    }, &player);
    // Runs for every event, the exit at teardown included, so whatever it captures must outlive
    // the harness.
    Rec(feet).react = [&](const std::string&, Collider& other) { seen = &other; };
    Steps(h, 2);
    EXPECT_EQ(Rec(feet).changes(), Strings{"TriggerEnter Zona"});
    // notes is checked instead of changes() so that a stray stay would show too.
    EXPECT_TRUE(Rec(player).notes.empty());  // the player's own shape is far above the area
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->gameObject().name(), "Zona");
    EXPECT_EQ(feet.GetComponent<BoxCollider>()->attachedBody(), player.GetComponent<Body>());
}

TEST(TriggerTest, MirroringTheParentMovesAChildShapeToTheOtherSide) {
    Harness h;
    GameObject& zone = TriggerArea(h, "ZonaIzquierda", {-1, 0}, {0.5f, 0.5f});
    GameObject& player = Visitor(h, {0, 3});
    Build(h, "Mano", {1, 3}, [](GameObject& o) { AddBox(o, {0.5f, 0.5f}, true); }, &player);
    // The hand was built 1 m to the right of the player, so this brings it to (1, 0). The area
    // spans x from -1.25 to -0.75, out of reach of both the hand and the player's own box.
    player.setPosition({0, 0});
    Steps(h, 2);
    EXPECT_EQ(Rec(zone).triggerEnter, 0);
    // A negative x scale turns the hand's offset from 1 to -1, right onto the area. The player's
    // box still ends at x = -0.25, so the one enter can only come from the hand.
    player.setLocalScale({-1, 1, 1});
    Steps(h, 2);
    EXPECT_EQ(Rec(zone).triggerEnter, 1);
}

// A checkpoint switches its own area off when the player enters it.
TEST(TriggerTest, HandlerSwitchingTheAreaOffGetsItsExitAtOnce) {
    Harness h;
    GameObject& zone = TriggerArea(h, "Zona", {0, 0});
    GameObject& visitor = Visitor(h, {-1.5f, 0}, {5, 0});
    // The shape is switched off from inside the delivery of its own enter. Whichever recorder
    // hears of it first, the visitor must still get the enter before the exit.
    Rec(zone).react = [&](const std::string& event, Collider&) {
        if (event == "TriggerEnter") zone.GetComponent<BoxCollider>()->setEnabled(false);
    };
    Steps(h, 30);
    EXPECT_EQ(Rec(visitor).changes(), (Strings{"TriggerEnter Zona", "TriggerExit Zona"}));
    // The 30 steps take the visitor from x = -1.5 to 1.5, right across the area, so stays would
    // pile up if the shape were still on.
    EXPECT_EQ(Rec(visitor).triggerStay, 0);
}

// Both areas cover the same place, so their enters come from the same step. The handler for the
// first switches both off while the second enter is still waiting, and that one must be dropped
// along with its exit. The expectations rely on the area created first being delivered first.
TEST(TriggerTest, AreaSwitchedOffBeforeItsEnterIsDeliveredReportsNothing) {
    Harness h;
    GameObject& first = TriggerArea(h, "Primera", {0, 0});
    GameObject& second = TriggerArea(h, "Segunda", {0, 0});
    GameObject& visitor = Visitor(h, {-1.5f, 0}, {5, 0});
    Rec(visitor).react = [&](const std::string& event, Collider&) {
        // Switching an area off can report its exit inside the call and so run this handler again;
        // the filter makes that nested call return without touching the shapes.
        if (event != "TriggerEnter") return;
        first.GetComponent<BoxCollider>()->setEnabled(false);
        second.GetComponent<BoxCollider>()->setEnabled(false);
    };
    Steps(h, 30);
    // Both areas carry the tag Zona, so a leaked event from the second would appear here as an
    // extra entry.
    EXPECT_EQ(Rec(visitor).changes(), (Strings{"TriggerEnter Zona", "TriggerExit Zona"}));
    EXPECT_EQ(Rec(first).changes(), (Strings{"TriggerEnter Player", "TriggerExit Player"}));
    EXPECT_TRUE(Rec(second).notes.empty());
}

}  // namespace
}  // namespace lumbre::test
