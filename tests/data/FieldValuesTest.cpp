// Every kind of field value, read from a scene file into a component.

#include <functional>

#include "engine/AnimationData.hpp"
#include "engine/ObjectDesc.hpp"
#include "data/DataFixture.hpp"

namespace lumbre::test {
namespace {

// One row of the table: `json` is raw JSON text pasted in as the value of `field`, so strings
// carry their own quotes. `check` then looks at the component that was loaded from it.
struct FieldCase {
    const char* field;
    const char* json;
    std::function<void(const FieldProbe&)> check;
};

class FieldValuesTest : public DataTest {
protected:
    // Frame "b" has no pivot, so the sprite case can check the default. The sound files hold only
    // four letters, which is enough because the cases look at a clip's path and stream flag and
    // never play it.
    void SetUp() override {
        assets.Write("sprites/hoja.png", PngHeader(32, 16));
        assets.Write("sprites/hoja.json", R"({"image": "sprites/hoja.png", "pixelsPerUnit": 16, "frames": {
            "a": {"x": 0, "y": 0, "w": 16, "h": 16, "pivot": [0.5, 0]},
            "b": {"x": 16, "y": 0, "w": 16, "h": 16}}})");
        assets.Write("sounds/moneda.wav", "RIFF");
        assets.Write("music/tema.ogg", "OggS");
        assets.Write("anim/giro.json", R"({"sheet": "sprites/hoja", "initial": "quieto",
            "parameters": {"Velocidad": {"type": "float"}},
            "states": {"quieto": {"frames": ["a"]}, "gira": {"frames": ["a", "b"], "fps": 8}},
            "transitions": [{"from": "quieto", "to": "gira", "when": [{"param": "Velocidad", "greater": 0.5}]}]})");
        assets.Write("prefabs/bala.json", R"({"name": "Bala"})");
    }
};

// Puts all the cases into a single scene, one object each, loads it once and then runs each check
// on its own object. A new kind of value needs only a new row here.
TEST_F(FieldValuesTest, EachKindOfValueReachesItsField) {
    // Short forms are filled in: two numbers for a `Vec3` leave z at 0, and three for a `Color`
    // leave alpha at 1. In the eight-digit colour text the last pair is alpha, so "#00FF0000" is
    // green with alpha 0.
    const std::vector<FieldCase> cases = {
        {"entero", "-7", [](const FieldProbe& p) { EXPECT_EQ(p.entero, -7); }},
        {"real", "2", [](const FieldProbe& p) { EXPECT_FLOAT_EQ(p.real, 2.0f); }},
        {"real", "0.25", [](const FieldProbe& p) { EXPECT_FLOAT_EQ(p.real, 0.25f); }},
        {"flag", "true", [](const FieldProbe& p) { EXPECT_TRUE(p.flag); }},
        {"texto", "\"¿Hola?\"", [](const FieldProbe& p) { EXPECT_EQ(p.texto, "¿Hola?"); }},
        {"v2", "[1.5, -2]", [](const FieldProbe& p) { EXPECT_EQ(p.v2, (Vec2{1.5f, -2})); }},
        {"v2", R"({"x": 3, "y": 4})", [](const FieldProbe& p) { EXPECT_EQ(p.v2, (Vec2{3, 4})); }},
        {"v3", "[1, 2]", [](const FieldProbe& p) { EXPECT_EQ(p.v3, (Vec3{1, 2, 0})); }},
        {"v3", "[1, 2, 3]", [](const FieldProbe& p) { EXPECT_EQ(p.v3, (Vec3{1, 2, 3})); }},
        {"color", "[1, 0.5, 0]", [](const FieldProbe& p) { EXPECT_EQ(p.color, (Color{1, 0.5f, 0, 1})); }},
        {"color", "[0, 0, 1, 0.5]", [](const FieldProbe& p) { EXPECT_EQ(p.color, (Color{0, 0, 1, 0.5f})); }},
        {"color", R"({"r": 0, "g": 1, "b": 0, "a": 1})", [](const FieldProbe& p) { EXPECT_EQ(p.color, (Color{0, 1, 0, 1})); }},
        {"color", "\"#FF0000\"", [](const FieldProbe& p) { EXPECT_EQ(p.color, (Color{1, 0, 0, 1})); }},
        {"color", "\"#00FF0000\"", [](const FieldProbe& p) { EXPECT_EQ(p.color, (Color{0, 1, 0, 0})); }},
        {"fruta", "\"corazon\"", [](const FieldProbe& p) { EXPECT_EQ(p.fruta, Fruta::corazon); }},
        {"type_", "5", [](const FieldProbe& p) { EXPECT_EQ(p.type, 5); }},
        {"objeto", R"({"ref": "Objetivo"})", [](const FieldProbe& p) {
             // A failed ASSERT returns from this lambda only, so the remaining cases still run.
             // The same holds for the other checks that guard a reference this way.
             ASSERT_TRUE(p.objeto);
             EXPECT_EQ(p.objeto->name(), "Objetivo");
         }},
        {"objeto", R"({"ref": "Padre/Hijo"})", [](const FieldProbe& p) {
             ASSERT_TRUE(p.objeto);
             EXPECT_EQ(p.objeto->name(), "Hijo");
             // The parent is checked too, because the reference was given as a path and not as a
             // bare name.
             EXPECT_EQ(p.objeto->parent()->name(), "Padre");
         }},
        {"objeto", "null", [](const FieldProbe& p) { EXPECT_FALSE(p.objeto); }},
        {"objetivo", R"({"ref": "Objetivo"})", [](const FieldProbe& p) {
             ASSERT_TRUE(p.objetivo);
             // 42 is set in the file on the target object, while the default is 0. So this shows
             // that the reference leads to the loaded component.
             EXPECT_EQ(p.objetivo->value, 42);
         }},
        {"plantilla", "\"prefabs/bala\"", [](const FieldProbe& p) {
             ASSERT_TRUE(p.plantilla);
             // The scene gives the path without its extension, and the loader adds ".json".
             EXPECT_EQ(p.plantilla.path, "prefabs/bala.json");
             EXPECT_EQ(p.plantilla.desc->name, "Bala");
         }},
        {"sprite", "\"sprites/hoja#b\"", [](const FieldProbe& p) {
             ASSERT_TRUE(p.sprite);
             EXPECT_EQ(p.sprite->image, "sprites/hoja.png");
             // The name after "#" picks the frame: "b" starts at x 16, while "a" starts at 0.
             EXPECT_EQ(p.sprite->x, 16);
             EXPECT_EQ(p.sprite->w, 16);
             // "b" sets no pivot in the sheet, so it gets the centre.
             EXPECT_EQ(p.sprite->pivot, (Vec2{0.5f, 0.5f}));
         }},
        {"sonido", "\"sounds/moneda.wav\"", [](const FieldProbe& p) {
             ASSERT_TRUE(p.sonido);
             EXPECT_EQ(p.sonido->path, "sounds/moneda.wav");
             // The clip under sounds/ is not streamed, while the one under music/ in the next case
             // is.
             EXPECT_FALSE(p.sonido->stream);
         }},
        {"sonido", "\"music/tema.ogg\"", [](const FieldProbe& p) {
             ASSERT_TRUE(p.sonido);
             EXPECT_TRUE(p.sonido->stream);
         }},
        {"animacion", "\"anim/giro.json\"", [](const FieldProbe& p) {
             ASSERT_TRUE(p.animacion);
             ASSERT_EQ(p.animacion->states.size(), 2u);
             // The state is looked up by name, so the check doesn't depend on the order in which
             // states are stored.
             const AnimState& gira = p.animacion->states[static_cast<std::size_t>(p.animacion->stateIndex("gira"))];
             ASSERT_EQ(gira.frames.size(), 2u);
             // The state machine names its frames without a sheet, so they are taken from its own
             // "sheet" entry.
             EXPECT_EQ(gira.frames[1]->frame, "b");
             EXPECT_EQ(gira.fps, 8);
             EXPECT_EQ(p.animacion->states[static_cast<std::size_t>(p.animacion->initial)].name, "quieto");
             ASSERT_EQ(p.animacion->transitions.size(), 1u);
             EXPECT_EQ(p.animacion->transitions[0].when[0].test, AnimTest::Greater);
         }},
        {"enteros", "[3, 1, 2]", [](const FieldProbe& p) { EXPECT_EQ(p.enteros, (std::vector<int>{3, 1, 2})); }},
        {"objetos", R"([{"ref": "Objetivo"}, {"ref": "Hijo"}])", [](const FieldProbe& p) {
             ASSERT_EQ(p.objetos.size(), 2u);
             EXPECT_EQ(p.objetos[0]->name(), "Objetivo");
             // "Hijo" is a child, yet its bare name is enough to find it. The list keeps the order
             // of the file.
             EXPECT_EQ(p.objetos[1]->name(), "Hijo");
         }},
    };
    // One probe object per case; the referenced objects come after them (forward references).
    std::string objects;
    // For i = 0 this adds an object "P0" whose probe has "entero": -7. Each piece ends in a comma,
    // which is valid only because more objects are appended after the loop.
    for (std::size_t i = 0; i < cases.size(); ++i)
        objects += R"({"name": "P)" + std::to_string(i) + R"(", "components": [{"type": "FieldProbe", ")" +
                   cases[i].field + "\": " + cases[i].json + "}]},\n";
    objects += R"({"name": "Objetivo", "components": [{"type": "ProbeTarget", "value": 42}]},
                  {"name": "Padre", "children": [{"name": "Hijo"}]})";
    LoadScene("{\"objects\": [" + objects + "]}");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Names the field and its JSON in a failure, since all the cases share one loop.
        SCOPED_TRACE(std::string(cases[i].field) + " = " + cases[i].json);
        // The number in the name is the index of the case, which ties each object to its own
        // check.
        GameObject* o = Object("P" + std::to_string(i));
        ASSERT_NE(o, nullptr);
        ASSERT_NE(o->GetComponent<FieldProbe>(), nullptr);
        cases[i].check(*o->GetComponent<FieldProbe>());
    }
}

TEST_F(FieldValuesTest, ObjectKeysSetTheTransformTagAndActiveFlag) {
    LoadScene(R"({"objects": [
        {"name": "A", "tag": "Ground", "active": false, "position": [1, 2, 3], "scale": [2, -1], "rotation": 90,
         "children": [{"name": "B", "position": [1, 0]}]}]})");
    // "A" is inactive in the file, so this also relies on `Object` searching inactive objects.
    GameObject* a = Object("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->tag(), "Ground");
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->localPosition(), (Vec3{1, 2, 3}));
    // Only two scale values are given. The missing z becomes 1, while a missing z in a position
    // becomes 0, as the child shows below.
    EXPECT_EQ(a->localScale(), (Vec3{2, -1, 1}));
    EXPECT_FLOAT_EQ(a->localRotation(), 90);
    ASSERT_EQ(a->children().size(), 1u);
    EXPECT_EQ(a->children()[0]->localPosition(), (Vec3{1, 0, 0}));
    // The child has no tag of its own and doesn't take over its parent's "Ground".
    EXPECT_EQ(Object("B")->tag(), "Untagged");
}

}  // namespace
}  // namespace lumbre::test
