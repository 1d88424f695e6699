// Shapes moved by code between steps, however the move is written: the physics follows the
// object's world transform at the next step, also when only a parent moved.

#include <gtest/gtest.h>

#include <functional>

#include "physics/PhysicsScene.hpp"

namespace lumbre::test {
namespace {

// A trigger area two levels down (like a coin under the level's object group) and a weightless
// box to move it onto. The area starts at (1, 1), away from the box.
struct Group {
    explicit Group(Harness& h) {
        top = &h.Create("Nivel");
        group = &h.Create("Objetos", {}, top);
        area = &Build(h, "Moneda", {1, 1}, [](GameObject& o) {
            AddBox(o, {1, 1}, true);
            o.AddComponent<EventRecorder>();
        }, group);
    }
    GameObject *top, *group, *area;
};

TEST(MovedByCode, AShapeFollowsEveryWayItsObjectOrAParentIsMoved) {
    struct Case {
        const char* how;
        Vec3 boxAt;  // where the area ends up
        std::function<void(Harness&, Group&)> move;
    };
    const Case cases[] = {
        {"its local position", {5, 5}, [](Harness&, Group& g) { g.area->setLocalPosition({5, 5, 0}); }},
        {"its world position", {5, 5}, [](Harness&, Group& g) { g.area->setPosition({5, 5, 0}); }},
        {"a translation", {5, 5}, [](Harness&, Group& g) { g.area->Translate({4, 4, 0}); }},
        {"its parent's local position", {5, 5}, [](Harness&, Group& g) { g.group->setLocalPosition({4, 4, 0}); }},
        {"its parent's world position", {5, 5}, [](Harness&, Group& g) { g.group->setPosition({4, 4, 0}); }},
        {"the top object's position", {5, 5}, [](Harness&, Group& g) { g.top->setLocalPosition({4, 4, 0}); }},
        {"its parent's rotation", {-1, -1}, [](Harness&, Group& g) { g.group->setLocalRotation(180); }},
        {"its parent's world rotation", {-1, -1}, [](Harness&, Group& g) { g.group->setRotation(180); }},
        {"its parent's scale", {5, 5}, [](Harness&, Group& g) { g.group->setLocalScale({5, 5, 1}); }},
        {"a new parent", {5, 5}, [](Harness& h, Group& g) {
             g.area->SetParent(&h.Create("Otro", {4, 4}), false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Harness h;
        Group g(h);
        Build(h, "Caja", c.boxAt, [](GameObject& o) {
            AddBody(o, BodyType::Dynamic, 1.0f, 0.0f);
            AddBox(o, {0.5f, 0.5f});
        });
        EventRecorder& area = *g.area->GetComponent<EventRecorder>();
        Steps(h, 3);
        ASSERT_EQ(area.triggerEnter, 0);
        c.move(h, g);
        Steps(h, 2);
        EXPECT_EQ(area.triggerEnter, 1);
    }
}

}  // namespace
}  // namespace lumbre::test
