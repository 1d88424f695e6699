// Bad data stops a load with one message naming the file, the object and the field, and the
// scene that was running stays as it was.

#include "data/DataFixture.hpp"
#include "data/TiledText.hpp"

namespace lumbre::test {
namespace {

// One bad input and what the loader must say about it. `file` picks which of the two formats is
// exercised, a scene or a Tiled level; both paths belong to the scene name "Mala", so the test
// loads every case by that one name.
struct BadCase {
    const char* what;
    std::string file;  // "scenes/Mala.json" or "levels/Mala.tmj"
    std::string text;
    // Each part is searched for on its own, so neither their order in the message nor the words
    // between them matter. A reworded message breaks a case only if it loses one of these parts.
    std::vector<std::string> expected;  // parts the message must hold
};

// `objects` is pasted between the list brackets as it is: one JSON object, or several separated by
// commas.
std::string Scene(const std::string& objects) { return R"({"objects": [)" + objects + "]}"; }
// Object A carries the probe and B carries no component at all, which the case of a reference to
// an object without the component depends on. `fields` follows a comma, so it must hold at least
// one key: an empty string would leave broken JSON and test the wrong error.
std::string ProbeScene(const std::string& fields) {
    return Scene(R"({"name": "A", "components": [{"type": "FieldProbe", )" + fields + R"(}]}, {"name": "B"})");
}
// A level that is sound except for what `objects` brings: a 2 by 2 map whose bottom row is ground,
// since the data runs row by row from the top. The tile layer has id 1 and the object layer id 2.
std::string Level(const std::string& objects) {
    return MapText(2, 2, TileLayerText(1, "Ground", 2, 2, "0,0,1,1") + "," + ObjectLayerText(2, "Cosas", objects));
}
// `extra` is pasted right after the last key, so it has to start with its own comma or be empty.
// `type` is written to the "class" key while the "type" key stays empty, which is why the missing
// template case expects the error on the field "class". Names are not escaped, so a quote in one
// would break the JSON.
std::string LevelObject(int id, const std::string& name, const std::string& extra, const std::string& type = "") {
    return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "class": ")" + type +
           R"(", "point": true, "rotation": 0, "type": "", "visible": true, "x": 8, "y": 8, "width": 0, "height": 0)" +
           extra + "}";
}
// Made to be passed as the `extra` of LevelObject, hence the leading comma. `value` goes in raw: a
// number is given as 1, but text must bring its own quotes, as "\"uno\"" does.
std::string ProbeProperty(const std::string& name, const std::string& type, const std::string& value) {
    return R"(, "properties": [{"name": ")" + name + R"(", "type": ")" + type + R"(", "value": )" + value + "}]";
}

class BadDataTest : public DataTest {};

// A good scene is loaded first and stays running while each bad text is written under the name
// "Mala" and loaded. Every case must fail, give its message and leave the good scene as it was, so
// the cases share one engine and each also checks that the one before left nothing behind.
TEST_F(BadDataTest, EachProblemStopsTheLoadWithOneClearMessage) {
    const std::string scene = "scenes/Mala.json", level = "levels/Mala.tmj";
    // Apart from its one fault a case should be well formed, or another error may be reported
    // first. Positions in messages count from zero: in a map 2 wide and 1 high with data "1,9",
    // the 9 is at index 1, so it is reported as column 1, row 0.
    const std::vector<BadCase> cases = {
        {"unknown component", scene, Scene(R"({"name": "A", "components": [{"type": "Colectable"}]})"),
         {scene, "object \"A\"", "field \"components\"", "unknown component \"Colectable\""}},
        {"unknown field", scene, ProbeScene(R"("enteroo": 1)"),
         {scene, "object \"A\"", "field \"FieldProbe.enteroo\"", "unknown field"}},
        {"unknown enum value", scene, ProbeScene(R"("fruta": "platano")"),
         {scene, "object \"A\"", "field \"FieldProbe.fruta\"", "unknown value \"platano\"", "manzana, pera, corazon"}},
        {"wrong value type", scene, ProbeScene(R"("entero": "tres")"),
         {scene, "object \"A\"", "field \"FieldProbe.entero\"", "expected a whole number, got text"}},
        {"component switch that is no flag", scene, ProbeScene(R"("enabled": 1)"),
         {scene, "object \"A\"", "enabled", "expected"}},
        {"vector of the wrong size", scene, ProbeScene(R"("v2": [1, 2, 3])"),
         {scene, "object \"A\"", "field \"FieldProbe.v2\"", "expected 2 numbers"}},
        {"missing template file", scene, Scene(R"({"prefab": "prefabs/nada.json", "name": "X"})"),
         {scene, "object \"X\"", "field \"prefab\"", "prefabs/nada.json: missing file"}},
        {"missing sprite sheet", scene, ProbeScene(R"("sprite": "sprites/nada#a")"),
         {scene, "object \"A\"", "field \"FieldProbe.sprite\"", "sprites/nada.json: missing file"}},
        {"missing sound file", scene, ProbeScene(R"("sonido": "sounds/nada.wav")"),
         {scene, "object \"A\"", "field \"FieldProbe.sonido\"", "missing file \"sounds/nada.wav\""}},
        {"reference to a missing object", scene, ProbeScene(R"("objeto": {"ref": "Nadie"})"),
         {scene, "object \"A\"", "field \"FieldProbe.objeto\"", "no object \"Nadie\""}},
        {"reference to a missing template", scene, ProbeScene(R"("plantilla": "prefabs/nada")"),
         {scene, "object \"A\"", "field \"FieldProbe.plantilla\"", "prefabs/nada.json: missing file"}},
        {"reference to an object without the component", scene, ProbeScene(R"("objetivo": {"ref": "B"})"),
         {scene, "object \"A\"", "field \"FieldProbe.objetivo\"", "object 'B' has no ProbeTarget"}},
        {"override of an unknown field", scene,
         Scene(R"({"prefab": "prefabs/vacio", "name": "X", "override": {"FieldProbe.nada": 1}})"),
         {scene, "object \"X\"", "field \"override.FieldProbe.nada\"", "unknown field of FieldProbe"}},
        {"unknown key", scene, Scene(R"({"name": "A", "compnents": []})"),
         {scene, "object \"A\"", "field \"compnents\"", "unknown key"}},
        {"broken JSON", scene, R"({"objects": [{"name": "A",]})", {scene, "not valid JSON", "line 1"}},
        {"duplicate object id", level, Level(LevelObject(3, "Uno", "") + "," + LevelObject(3, "Dos", "")),
         {level, "object \"Dos\" (id 3)", "field \"id\"", "also the id of object \"Uno\""}},
        {"gid outside its tileset in a layer", level,
         MapText(2, 1, TileLayerText(1, "Ground", 2, 1, "1,9")),
         {level, "layer \"Ground\" (id 1)", "field \"data\"", "column 1, row 0 has gid 9"}},
        {"gid outside its tileset on a tile object", level,
         Level(R"({"id": 4, "name": "Moneda", "gid": 40, "rotation": 0, "type": "", "visible": true,
                   "x": 0, "y": 16, "width": 16, "height": 16})"),
         {level, "object \"Moneda\" (id 4)", "field \"gid\"", "gid 40"}},
        {"object naming a missing template", level, Level(LevelObject(2, "Canon", "", "prefabs/nada")),
         {level, "object \"Canon\" (id 2)", "field \"class\"", "prefabs/nada.json: missing file"}},
        {"property overriding an unknown field", level,
         Level(LevelObject(2, "P", ProbeProperty("FieldProbe.nada", "int", "1"))),
         {level, "object \"P\" (id 2)", "field \"FieldProbe.nada\"", "unknown field"}},
        {"property of the wrong type", level,
         Level(LevelObject(2, "P", ProbeProperty("FieldProbe.entero", "string", "\"uno\""))),
         {level, "object \"P\" (id 2)", "field \"FieldProbe.entero\"", "expected a whole number, got text"}},
        {"object property naming a missing object", level,
         Level(LevelObject(2, "P", ProbeProperty("FieldProbe.objeto", "object", "99"))),
         {level, "object \"P\" (id 2)", "field \"FieldProbe.objeto\"", "no object with id 99"}},
        {"unknown object property", level, Level(LevelObject(2, "P", ProbeProperty("velocidad", "int", "1"))),
         {level, "object \"P\" (id 2)", "field \"velocidad\"", "unknown property"}},
        {"a hand-edited value of the wrong JSON type", level,
         MapText(1, 1, R"({"id": 1, "name": 5, "type": "tilelayer", "width": 1, "height": 1, "data": [0]})"),
         {level, "unexpected value", "must be string"}},
        {"objects that are no list", level,
         MapText(1, 1, R"({"id": 2, "name": "Cosas", "type": "objectgroup", "objects": 5})"),
         {level, "layer \"Cosas\" (id 2)", "field \"objects\"", "expected a list"}},
        {"a number past what a field can hold", scene, ProbeScene(R"("real": 1e20)"),
         {scene, "object \"A\"", "field \"FieldProbe.real\"", "out of range"}},
        {"a map too wide to be a level", level, MapText(100000, 1, TileLayerText(1, "Ground", 1, 1, "0")),
         {level, "field \"width\"", "from 1 to 4096"}},
        {"an object far outside the map", level,
         Level(R"({"id": 2, "name": "Lejos", "point": true, "rotation": 0, "type": "", "visible": true,
                   "x": 1e13, "y": 8, "width": 0, "height": 0})"),
         {level, "object \"Lejos\" (id 2)", "field \"x\"", "expected a number from"}},
        {"a tileset collision rectangle of absurd width", level,
         MapText(1, 1, TileLayerText(1, "Ground", 1, 1, "1"), "[]", "../tilesets/ancho.tsj"),
         {level, "tilesets/ancho.tsj", "field \"tiles[0].objectgroup.objects[0].width\"", "expected a number from"}},
        {"missing tileset file", level,
         MapText(1, 1, TileLayerText(1, "Ground", 1, 1, "0"), "[]", "../tilesets/x.tsj"),
         {level, "field \"tilesets[0].source\"", "tilesets/x.tsj: missing file"}},
    };
    // The files the cases lean on must exist and be good, so that only the intended fault can stop
    // a load. The names the cases call missing, such as prefabs/nada.json and tilesets/x.tsj, must
    // never be written here.
    assets.Write("prefabs/vacio.json", R"({"name": "Vacio"})");
    assets.Write("tilesets/t.tsj", TilesetText());
    assets.Write("tilesets/t.png", PngHeader(64, 16));
    std::string ancho = TilesetText();
    const std::string rectangulo = R"("width": 16, "height": 16})";
    // Only the first match is changed, and it has to be the rectangle the case names as
    // tiles[0].objectgroup.objects[0]. If TilesetText no longer held this exact text, find would
    // give npos and replace would throw, so the test cannot go on with an unchanged tileset.
    ancho.replace(ancho.find(rectangulo), rectangulo.size(), R"("width": 1.6e13, "height": 16})");
    assets.Write("tilesets/ancho.tsj", ancho);
    // One object with a name of its own, so that a count of one and this name together show the
    // scene is still there.
    assets.Write("scenes/Buena.json", R"({"objects": [{"name": "Viejo"}]})");
    Harness& h = Start();
    ASSERT_TRUE(h.LoadScene("Buena"));

    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both paths are cleared because the cases switch between formats: a scenes/Mala.json left
        // from an earlier case would otherwise sit beside the level under test. Removing a file
        // that does not exist is no error, so the first pass works too.
        std::filesystem::remove(assets.root() / scene);
        std::filesystem::remove(assets.root() / level);
        assets.Write(c.file, c.text);
        std::string error;
        EXPECT_FALSE(engine().LoadSceneNow("Mala", &error));
        for (const std::string& part : c.expected) EXPECT_NE(error.find(part), std::string::npos) << error;
        // One problem gives one line, even when the JSON parser supplies part of the text.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        // The caller's string and the log must carry the same message.
        EXPECT_TRUE(h.log().Contains(error));
        // Nothing of the bad scene was made, and the old one is still there.
        h.RunFrames(1);
        // This stops the test on failure because the next line reads element 0, which an empty
        // list does not have.
        ASSERT_EQ(engine().AllObjects().size(), 1u);
        EXPECT_EQ(engine().AllObjects()[0]->name(), "Viejo");
        EXPECT_EQ(engine().activeSceneName(), "Buena");
    }
}

// The template lists itself as its own child, so expanding it without a check would never end.
TEST_F(BadDataTest, ATemplateThatPlacesItselfIsAnErrorNotARecursion) {
    assets.Write("prefabs/eco.json", R"({"name": "Eco", "children": [{"prefab": "prefabs/eco"}]})");
    assets.Write("scenes/Mala.json", R"({"objects": [{"prefab": "prefabs/eco"}]})");
    Harness& h = Start();
    std::string error;
    EXPECT_FALSE(engine().LoadSceneNow("Mala", &error));
    EXPECT_NE(error.find("prefabs/eco.json: the template places itself"), std::string::npos) << error;
    // No scene was loaded before in this test, so the right count is zero: not even the outermost
    // copy of the template may remain.
    EXPECT_TRUE(engine().AllObjects().empty());
    (void)h;
}

// Names in data and scene names stay inside the assets folder, even where a file outside exists.
TEST_F(BadDataTest, NamesLeadingOutOfTheAssetsFolderAreRefused) {
    // A second folder with real files, so a refusal here cannot be mistaken for a missing file.
    TempAssets fuera;
    fuera.Write("prefabs/x.json", R"({"name": "DeFuera"})");
    fuera.Write("scenes/Fuera.json", R"({"objects": [{"name": "DeFuera"}]})");
    fuera.Write("sounds/s.wav", "RIFF");
    // This relies on both temporary folders having the same parent: with roots /tmp/a and /tmp/b,
    // "../b" leads from the first to the second.
    const std::string subir = "../" + fuera.root().filename().string();
    const std::string absoluto = fuera.root().string();
    struct Caso {
        std::string scene;
        std::string expected;
    };
    // Templates and sounds are tried with both relative and absolute paths. The last case starts
    // inside the assets: in "sounds/../../" the first ".." only cancels "sounds" and the second
    // one leaves the folder, so looking at the start of the path is not enough to catch it.
    const Caso casos[] = {
        {Scene(R"({"prefab": ")" + subir + R"(/prefabs/x", "name": "X"})"), "outside the assets folder"},
        {Scene(R"({"prefab": ")" + absoluto + R"(/prefabs/x", "name": "X"})"), "outside the assets folder"},
        {ProbeScene(R"("sonido": ")" + absoluto + R"(/sounds/s.wav")"), "is outside the assets folder"},
        {ProbeScene(R"("sonido": "sounds/../../)" + fuera.root().filename().string() + R"(/sounds/s.wav")"),
         "is outside the assets folder"},
    };
    Harness& h = Start();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.scene);
        assets.Write("scenes/Mala.json", c.scene);
        std::string error;
        EXPECT_FALSE(engine().LoadSceneNow("Mala", &error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    // Scene names are refused as names, with a different message from the one for files named in
    // data. The bare ".." has no slash, so a check for separators alone would let it through.
    for (const std::string& nombre : {subir + "/scenes/Fuera", absoluto + "/scenes/Fuera", std::string("..")}) {
        std::string error;
        EXPECT_FALSE(engine().LoadSceneNow(nombre, &error)) << nombre;
        EXPECT_NE(error.find("is not a scene name"), std::string::npos) << error;
    }
    // "DeFuera" is written only inside the outside files, while their paths hold just "Fuera", so
    // a message that quotes a refused path does not trip this check.
    EXPECT_FALSE(h.log().Contains("DeFuera"));
}

// A scene name may stand for either format, so the message has to name both places where the file
// could have been.
TEST_F(BadDataTest, AMissingSceneIsReported) {
    Start();
    std::string error;
    EXPECT_FALSE(engine().LoadSceneNow("Nivel99", &error));
    EXPECT_NE(error.find("scenes/Nivel99.json"), std::string::npos) << error;
    EXPECT_NE(error.find("levels/Nivel99.tmj"), std::string::npos) << error;
}

}  // namespace
}  // namespace lumbre::test
