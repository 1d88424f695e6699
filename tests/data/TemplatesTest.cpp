// Templates placed by scene files (with their overrides), copies made while running, references
// between objects, and the ordered scene list.

#include "data/DataFixture.hpp"

namespace lumbre::test {
namespace {

// Tests how templates become objects: placed by a scene file, nested in another template, or
// copied while the scene runs. SetUp writes the shared cannon template, and each test then writes
// its own scene text, loads it and compares the live objects with it. The template's probe refers
// by name to a child that each copy has, so a reference that landed in another copy would show up
// as a wrong pointer. The last test leaves templates aside and steps through an ordered scene list
// by index.
class TemplatesTest : public DataTest {
protected:
    // The root position (9, 9), entero 1 and Boca's value 7 are the baselines the tests look for
    // where a placed copy sets nothing itself.
    void SetUp() override {
        // A cannon whose probe aims at its own child: each copy must find its own muzzle.
        assets.Write("prefabs/canon.json", R"({"name": "Canon", "tag": "Enemigo", "position": [9, 9],
            "components": [{"type": "FieldProbe", "entero": 1, "texto": "base", "objeto": {"ref": "Boca"}}],
            "children": [{"name": "Boca", "position": [0.5, 0],
                          "components": [{"type": "ProbeTarget", "value": 7}]}]})");
    }
};

TEST_F(TemplatesTest, PlacedTemplatesTakeTheirInstanceKeysAndOverrides) {
    // An override key is Component.field for the placed object itself, or Child:Component.field
    // for an object below it. So Boca:ProbeTarget.value turns the 7 of CanonA's child into 8,
    // while ProbeTarget.value without a child name goes to the cannon's root. The template path
    // works with or without .json.
    LoadScene(R"({"objects": [
        {"prefab": "prefabs/canon.json", "name": "CanonA", "position": [1, 2],
         "override": {"FieldProbe.entero": 5, "Boca:ProbeTarget.value": 8, "ProbeTarget.value": 3}},
        {"prefab": "prefabs/canon", "name": "CanonB", "active": false}]})");
    GameObject* a = Object("CanonA");
    GameObject* b = Object("CanonB");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->localPosition(), (Vec3{1, 2, 0}));
    EXPECT_EQ(b->localPosition(), (Vec3{9, 9, 0}));  // the template's own position
    EXPECT_EQ(a->tag(), "Enemigo");
    EXPECT_FALSE(b->activeSelf());

    auto* pa = a->GetComponent<FieldProbe>();
    auto* pb = b->GetComponent<FieldProbe>();
    EXPECT_EQ(pa->entero, 5);
    EXPECT_EQ(pa->texto, "base");  // fields not overridden keep the template's values
    EXPECT_EQ(pb->entero, 1);
    EXPECT_EQ(a->children()[0]->GetComponent<ProbeTarget>()->value, 8);
    EXPECT_EQ(b->children()[0]->GetComponent<ProbeTarget>()->value, 7);
    // An override of a component the object lacks adds it.
    ASSERT_NE(a->GetComponent<ProbeTarget>(), nullptr);
    EXPECT_EQ(a->GetComponent<ProbeTarget>()->value, 3);
    EXPECT_EQ(b->GetComponent<ProbeTarget>(), nullptr);
    // Each copy's reference finds its own child.
    EXPECT_EQ(pa->objeto.get(), a->children()[0]);
    EXPECT_EQ(pb->objeto.get(), b->children()[0]);
}

TEST_F(TemplatesTest, ReferencesLookNearestFirstThenAcrossTheScene) {
    // Jefe comes before the cannons and Fin in the file, so its references can only be resolved
    // once the objects after it exist.
    LoadScene(R"({"objects": [
        {"name": "Jefe", "components": [{"type": "FieldProbe",
            "objeto": {"ref": "Boca"}, "objetos": [{"ref": "CanonB/Boca"}, {"ref": "Fin"}]}]},
        {"prefab": "prefabs/canon", "name": "CanonA"},
        {"prefab": "prefabs/canon", "name": "CanonB"},
        {"name": "Fin"}]})");
    auto* jefe = Object("Jefe")->GetComponent<FieldProbe>();
    // From outside every copy, a plain name finds the first in scene order; a path picks one.
    EXPECT_EQ(jefe->objeto.get(), Object("CanonA")->children()[0]);
    ASSERT_EQ(jefe->objetos.size(), 2u);
    EXPECT_EQ(jefe->objetos[0].get(), Object("CanonB")->children()[0]);
    EXPECT_EQ(jefe->objetos[1].get(), Object("Fin"));
}

TEST_F(TemplatesTest, TemplatesPlaceOtherTemplates) {
    assets.Write("prefabs/bateria.json", R"({"name": "Bateria", "children": [
        {"prefab": "prefabs/canon", "name": "Izq", "position": [-1, 0], "override": {"FieldProbe.texto": "izq"}},
        {"prefab": "prefabs/canon", "name": "Der", "position": [1, 0]}]})");
    // Two levels of overrides meet on Izq: bateria.json sets texto, and the scene changes entero
    // from 1 to 9. Both must survive, since they touch different fields. The placement gives no
    // name, so the object keeps the template's name Bateria.
    LoadScene(R"({"objects": [{"prefab": "prefabs/bateria", "override": {"Izq:FieldProbe.entero": 9}}]})");
    GameObject* izq = Object("Izq");
    ASSERT_NE(izq, nullptr);
    EXPECT_EQ(izq->parent()->name(), "Bateria");
    EXPECT_EQ(izq->GetComponent<FieldProbe>()->texto, "izq");
    EXPECT_EQ(izq->GetComponent<FieldProbe>()->entero, 9);
    EXPECT_EQ(izq->GetComponent<FieldProbe>()->objeto.get(), izq->children()[0]);
    EXPECT_EQ(Object("Der")->GetComponent<FieldProbe>()->objeto.get(), Object("Der")->children()[0]);
}

TEST_F(TemplatesTest, CopiesMadeWhileRunningArePlacedAndFindTheirOwnChildren) {
    LoadScene(R"({"objects": [{"name": "Lanzador", "components": [{"type": "FieldProbe", "plantilla": "prefabs/canon"}]}]})");
    // This refers to the field inside Lanzador's probe, so Lanzador must stay alive while copies
    // are made from it.
    const Prefab& canon = Object("Lanzador")->GetComponent<FieldProbe>()->plantilla;
    GameObject* first = engine().Instantiate(canon, Vec3{4, 5, 0}, 30);
    GameObject* second = engine().Instantiate(canon, Vec3{-4, 0, 0}, 0);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->position(), (Vec3{4, 5, 0}));
    EXPECT_FLOAT_EQ(first->rotation(), 30);
    EXPECT_EQ(first->GetComponent<FieldProbe>()->objeto.get(), first->children()[0]);
    EXPECT_EQ(second->GetComponent<FieldProbe>()->objeto.get(), second->children()[0]);
}

TEST_F(TemplatesTest, TheSceneListGivesPositions) {
    assets.Write("scenes/order.json", R"({"scenes": ["Menu", "Nivel1", "Nivel2"]})");
    // Each file holds one object named after its scene, such as Nivel1Obj, so finding that object
    // tells which scene is loaded.
    for (const char* name : {"Menu", "Nivel1", "Nivel2"})
        assets.Write(std::string("scenes/") + name + ".json", R"({"objects": [{"name": ")" + std::string(name) + "Obj\"}]}");
    Harness& h = Start();
    EXPECT_EQ(engine().sceneCount(), 3);
    // The index counts from 0 in the order of the list, so 1 is Nivel1. One frame is run before
    // the new scene is checked.
    engine().LoadScene(1);
    h.RunFrames(1);
    EXPECT_EQ(engine().activeSceneName(), "Nivel1");
    EXPECT_EQ(engine().activeSceneIndex(), 1);
    EXPECT_NE(Object("Nivel1Obj"), nullptr);
    engine().LoadScene(engine().activeSceneIndex() + 1);
    h.RunFrames(1);
    EXPECT_EQ(engine().activeSceneName(), "Nivel2");
    EXPECT_EQ(Object("Nivel1Obj"), nullptr);
}

}  // namespace
}  // namespace lumbre::test
