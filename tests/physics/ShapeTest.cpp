// Shapes: each kind rests where its geometry says, scale and offset included; loops are solid
// from every side; bad geometry is logged and builds nothing.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "physics/PhysicsScene.hpp"

namespace lumbre::test {
namespace {

// Builds colliders of different kinds and checks them by where bodies come to rest against them.
// The case structs carry either a callback or a point list: the shape callbacks run inside Build,
// before the object wakes, while the rescale callbacks run on a box already at rest. Each
// parameterized test then lets the simulation run and compares the final position with one worked
// out from the geometry. Good shapes must leave the log empty and bad ones must write a single
// line, so the log is part of the result as much as the position.
struct ShapeCase {
    const char* name;
    std::function<void(GameObject&)> addShape;
    float restY;  // of the object, standing on the ground at y = 0
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShapeCase.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name << ", resting at y " << c.restY; }

class ShapeRestTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeRestTest, RestsOnTheGroundAtItsHeight) {
    Harness h;
    TileGround(h);
    const ShapeCase& c = GetParam();
    GameObject& o = Build(h, "Forma", {0.3f, 3}, [&](GameObject& obj) {
        AddBody(obj, BodyType::Dynamic);
        // Runs while the object is still inactive, so a callback may set scale, offset or points
        // in any order before the shape is built.
        c.addShape(obj);
    });
    h.RunSeconds(2);
    EXPECT_NEAR(o.position().y, c.restY, 0.03f);
    // The object must land without drifting or rolling, which matters for the circle and the
    // capsules.
    EXPECT_NEAR(o.position().x, 0.3f, 0.01f);
    EXPECT_TRUE(h.log().lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShapeRestTest,
    ::testing::Values(
        ShapeCase{"Box", [](GameObject& o) { AddBox(o, {1, 1}); }, 0.5f},
        ShapeCase{"Circle", [](GameObject& o) { o.AddComponent<CircleCollider>().radius = 0.4f; }, 0.4f},
        ShapeCase{"UprightCapsule", [](GameObject& o) { o.AddComponent<CapsuleCollider>().size = {0.5f, 1.6f}; }, 0.8f},
        ShapeCase{"LyingCapsule", [](GameObject& o) { o.AddComponent<CapsuleCollider>().size = {1.6f, 0.5f}; }, 0.25f},
        ShapeCase{"Triangle",
                  [](GameObject& o) {
                      // The base lies 0.5 below the object's origin, hence a rest height of 0.5.
                      o.AddComponent<PolygonCollider>().points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
                  },
                  0.5f},
        ShapeCase{"OffsetBox", [](GameObject& o) { AddBox(o, {1, 1}).offset = {0, 1}; }, -0.5f},
        ShapeCase{"ScaledBox",
                  [](GameObject& o) {
                      // Scale 2 turns the 1 x 1 box into a 2 x 2 one, so its half height and the
                      // rest height become 1.
                      o.setLocalScale({2, 2, 1});
                      AddBox(o, {1, 1});
                  },
                  1.0f},
        ShapeCase{"MirroredBoxWithOffset",
                  [](GameObject& o) {
                      // The negative y scale flips the offset from 1 above to 1 below the object.
                      // The box's bottom is then 1 + 0.5 below the origin, which rests at 1.5,
                      // where the unmirrored OffsetBox rests at -0.5.
                      o.setLocalScale({-1, -1, 1});
                      AddBox(o, {1, 1}).offset = {0, 1};
                  },
                  1.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// A box at rest that grows to 2x2 during play, by each way its world scale can change.
struct RescaleCase {
    const char* name;
    bool underFrame;  // starts as a child of an unscaled, bodiless frame at the origin
    // Gets both objects although a case may use just one; it is called between steps, once the box
    // has settled.
    std::function<void(GameObject& box, GameObject& frame)> grow;
};

void PrintTo(const RescaleCase& c, std::ostream* os) { *os << c.name; }

class ShapeRescaleTest : public ::testing::TestWithParam<RescaleCase> {};

TEST_P(ShapeRescaleTest, AShapeFollowsItsObjectsNewScale) {
    Harness h;
    TileGround(h);
    const RescaleCase& c = GetParam();
    // At the origin with scale 1 the frame leaves a child's world position unchanged until a case
    // scales it.
    GameObject& frame = h.Create("Marco", {0, 0});
    GameObject& box = Build(h, "Caja", {0.3f, 0.5f}, [](GameObject& o) {
        AddBody(o, BodyType::Dynamic);
        AddBox(o, {1, 1});
    }, c.underFrame ? &frame : nullptr);
    h.RunSeconds(1);
    // Stops the test unless the box first rests at its old size, since the later height would
    // otherwise prove nothing about the change.
    ASSERT_NEAR(box.position().y, 0.5f, 0.03f);
    // With OwnScale the centre stays at 0.5 while the half height becomes 1, so the box overlaps
    // the ground and has to be pushed up to 1. Scaling the frame also doubles the box's distance
    // from the origin, which already puts the centre near 1.
    c.grow(box, frame);
    h.RunSeconds(2);
    EXPECT_NEAR(box.position().y, 1.0f, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ShapeRescaleTest,
    ::testing::Values(RescaleCase{"OwnScale", false, [](GameObject& box, GameObject&) { box.setLocalScale({2, 2, 1}); }},
                      RescaleCase{"ParentScale", true, [](GameObject&, GameObject& frame) { frame.setLocalScale({2, 2, 1}); }},
                      RescaleCase{"ScaledNewParent", false,
                                  [](GameObject& box, GameObject& frame) {
                                      frame.setLocalScale({2, 2, 1});
                                      // Passing false keeps the local position and scale, so the
                                      // box takes on the frame's factor of 2; keeping the world
                                      // transform would leave its size as it was.
                                      box.SetParent(&frame, false);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

struct LoopCase {
    const char* name;
    std::vector<Vec2> points;
};

void PrintTo(const LoopCase& c, std::ostream* os) {
    *os << c.name;
    for (const Vec2& p : c.points) *os << " (" << p.x << ", " << p.y << ")";
}

class LoopTest : public ::testing::TestWithParam<LoopCase> {};

TEST_P(LoopTest, LoopIsSolidFromBelowAndAbove) {
    Harness h;
    Build(h, "Bloque", {0, 0}, [](GameObject& o) {
        auto& loop = o.AddComponent<EdgeChainCollider>();
        loop.points = GetParam().points;
        // Joins the last point back to the first, so four points give four sides without repeating
        // the start.
        loop.loop = true;
    });
    // Weightless, it covers the 2 m up to the block in 0.4 s and must stop with its top at y =
    // -0.5. The other box falls 2 m in about 0.64 s, so both have arrived well before 1.5 s.
    GameObject& below = DynamicBox(h, "Abajo", {0, -3}, 0.0f);
    below.GetComponent<Body>()->setVelocity({0, 5});
    GameObject& above = DynamicBox(h, "Arriba", {1, 3});
    h.RunSeconds(1.5);
    EXPECT_NEAR(below.position().y, -1.0f, 0.03f);  // stopped under the block's bottom at y = -0.5
    EXPECT_NEAR(above.position().y, 1.0f, 0.03f);   // resting on its top at y = 0.5
}

// An open chain is solid on the right of its walk. By that rule the clockwise list has the block
// on its solid side and the counterclockwise list does not, yet a loop must stop bodies from
// outside in either order.
INSTANTIATE_TEST_SUITE_P(Windings, LoopTest,
                         ::testing::Values(LoopCase{"CounterClockwise", {{-3, -0.5f}, {3, -0.5f}, {3, 0.5f}, {-3, 0.5f}}},
                                           LoopCase{"Clockwise", {{-3, -0.5f}, {-3, 0.5f}, {3, 0.5f}, {3, -0.5f}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShapeTest, OpenChainRunningRightToLeftIsSolidAbove) {
    Harness h;
    // TileGround lists its points left to right and holds bodies from above; this reversed order
    // holds the box coming from below.
    Build(h, "Techo", {0, 0}, [](GameObject& o) { o.AddComponent<EdgeChainCollider>().points = {{5, 0}, {-5, 0}}; });
    GameObject& box = DynamicBox(h, "Caja", {0, -3}, 0.0f);
    box.GetComponent<Body>()->setVelocity({0, 5});
    h.RunSeconds(1);
    EXPECT_NEAR(box.position().y, -0.5f, 0.03f);  // the solid side is on the right of the walk: above
}

// The outline of a room walled in on every side, as the level loader writes it: an open chain
// that comes back to its start, walking round the room with the walls on its right.
TEST(ShapeTest, HoleOutlineHoldsBodiesInside) {
    Harness h;
    Build(h, "Sala", {0, 0}, [](GameObject& o) {
        // The first point is repeated at the end because loop stays unset; without it the left
        // wall would be missing. Walking counterclockwise keeps the room on the left and the solid
        // side outside.
        o.AddComponent<EdgeChainCollider>().points = {{-3, 0}, {3, 0}, {3, 4}, {-3, 4}, {-3, 0}};
    });
    GameObject& falling = DynamicBox(h, "Cae", {0, 2});
    GameObject& sideways = DynamicBox(h, "Lateral", {0, 1}, 0.0f);
    sideways.GetComponent<Body>()->setVelocity({5, 0});
    GameObject& rising = DynamicBox(h, "Sube", {-1.5f, 1}, 0.0f);
    rising.GetComponent<Body>()->setVelocity({0, 5});
    // The weightless boxes need 0.5 s to reach the wall at x = 3 and the ceiling at y = 4, and
    // stop half a box short, at 2.5 and 3.5.
    h.RunSeconds(1.5);
    EXPECT_NEAR(falling.position().y, 0.5f, 0.03f);
    EXPECT_NEAR(sideways.position().x, 2.5f, 0.03f);
    EXPECT_NEAR(rising.position().y, 3.5f, 0.03f);
}

struct BadShapeCase {
    const char* name;
    std::function<void(GameObject&)> addShape;
};

void PrintTo(const BadShapeCase& c, std::ostream* os) { *os << c.name; }

class BadShapeTest : public ::testing::TestWithParam<BadShapeCase> {};

TEST_P(BadShapeTest, IsLoggedAndBuildsNothing) {
    Harness h;
    TileGround(h);
    GameObject& o = Build(h, "Roto", {0, 2}, [](GameObject& obj) {
        AddBody(obj, BodyType::Dynamic);
        GetParam().addShape(obj);
    });
    h.RunSeconds(1);
    // One line after a whole second of steps means the error is not logged again at each step. The
    // assertion also guards the index used next.
    ASSERT_EQ(h.log().lines().size(), 1u);
    EXPECT_NE(h.log().lines()[0].find("'Roto'"), std::string::npos);
    // The body itself still works: one second of free fall takes it from y = 2 to about -2.9.
    EXPECT_LT(o.position().y, -1.0f);  // no shape: it fell through the ground
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BadShapeTest,
    ::testing::Values(
        BadShapeCase{"FlatBox", [](GameObject& o) { AddBox(o, {1, 0}); }},
        BadShapeCase{"TwoPointPolygon", [](GameObject& o) { o.AddComponent<PolygonCollider>().points = {{0, 0}, {1, 1}}; }},
        BadShapeCase{"CollinearPolygon",
                     [](GameObject& o) { o.AddComponent<PolygonCollider>().points = {{0, 0}, {1, 1}, {2, 2}}; }},
        BadShapeCase{"NinePointPolygon",
                     [](GameObject& o) {
                         auto& p = o.AddComponent<PolygonCollider>();
                         // Steps of 0.698 rad are about 40 degrees, so the nine points form a
                         // regular convex polygon. Its only fault is the count, one more than
                         // Box2D's usual limit of eight vertices.
                         for (int i = 0; i < 9; ++i)
                             p.points.push_back({std::cos(i * 0.698f), std::sin(i * 0.698f)});
                     }},
        BadShapeCase{"ZeroRadius", [](GameObject& o) { o.AddComponent<CircleCollider>().radius = 0; }},
        BadShapeCase{"OnePointChain", [](GameObject& o) { o.AddComponent<EdgeChainCollider>().points = {{0, 0}, {0, 0}}; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbre::test
