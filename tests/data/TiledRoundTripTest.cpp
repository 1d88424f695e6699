// Levels stay real Tiled maps: each shipped map, and a map using every feature the loader reads,
// is saved again by Tiled itself, and the loader must read the same scene from Tiled's file.

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "data/DataFixture.hpp"
#include "data/TiledText.hpp"
#include "engine/Registration.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/data/JsonValue.hpp"

namespace lumbre::test {
namespace {

namespace fs = std::filesystem;

// Checks that a map gives the same scene before and after Tiled has saved it. ExpectSameScene
// mirrors an assets folder, has Tiled export the map over the mirrored copy, loads both maps
// through their own catalogs and walks the two object trees with Difference. One test does this
// for the maps listed in the shipped levels folder, the other for a map written here to hold many
// features at once. Tiled runs as a shell command, with paths put in single quotes by Quoted;
// where it cannot run, the tests are skipped.
std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

bool TiledRuns() {
    // The command is tried once and the answer is kept for later calls. The offscreen platform
    // lets Tiled, a Qt program, start without a display.
    static const bool runs = std::system("QT_QPA_PLATFORM=offscreen tiled --version >/dev/null 2>&1") == 0;
    return runs;
}

/// Replaces the map `map` (an asset path under `root`) by Tiled's own export of it, written in
/// the same folder so that every relative path in it stays the same.
bool ResaveWithTiled(const fs::path& root, const std::string& map) {
    const fs::path file = root / map;
    const fs::path saved = fs::path(file).replace_extension(".saved.tmj");
    const std::string command = "cd " + Quoted(file.parent_path()) + " && QT_QPA_PLATFORM=offscreen tiled --export-map json " +
                                Quoted(file.filename()) + " " + Quoted(saved.filename()) + " >/dev/null 2>&1";
    // A zero exit code is not enough, as the exported file must exist too. On failure the map
    // keeps its old content, because the rename comes last.
    if (std::system(command.c_str()) != 0 || !fs::exists(saved)) return false;
    fs::rename(saved, file);
    return true;
}

/// A copy of an assets folder for Tiled to write into: the Tiled files are copied, the rest linked.
void Mirror(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    // The levels folder must be a real copy, since through a link the rename in ResaveWithTiled
    // would replace the map in the source assets. The source path should be absolute, because a
    // relative link target is looked up from the link's own folder.
    for (const auto& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        if (name == "levels" || name == "tilesets")
            fs::copy(entry.path(), to / name, fs::copy_options::recursive);
        else
            fs::create_directory_symlink(entry.path(), to / name);
    }
}

std::string Describe(const Value& v) { return data::ToJson(v).dump(); }

/// The first difference between two trees, as "path: what", or empty.
std::string Difference(const ObjectDesc& a, const ObjectDesc& b, const std::string& path) {
    const std::string at = path + "/" + a.name + "#" + std::to_string(a.id);
    auto vec = [](Vec3 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")"; };
    if (a.name != b.name || a.id != b.id) return at + ": name or id " + b.name + "#" + std::to_string(b.id);
    if (a.tag != b.tag) return at + ": tag " + a.tag + " vs " + b.tag;
    if (a.active != b.active) return at + ": active";
    // Numbers are compared exactly, so even a small rounding in Tiled's file counts as a
    // difference.
    if (a.position != b.position) return at + ": position " + vec(a.position) + " vs " + vec(b.position);
    if (a.scale != b.scale) return at + ": scale " + vec(a.scale) + " vs " + vec(b.scale);
    if (a.rotation != b.rotation) return at + ": rotation";
    if (a.source != b.source) return at + ": source " + a.source + " vs " + b.source;
    if (a.components.size() != b.components.size()) return at + ": component count";
    // Components are matched by their place in the list, so a changed order is a difference as
    // well, while fields are looked up by name.
    for (std::size_t i = 0; i < a.components.size(); ++i) {
        const ComponentDesc &ca = a.components[i], &cb = b.components[i];
        if (ca.type != cb.type) return at + ": component " + ca.type + " vs " + cb.type;
        for (const auto& [key, value] : ca.fields) {
            auto other = cb.fields.find(key);
            if (other == cb.fields.end()) return at + ": " + ca.type + "." + key + " is gone";
            if (other->second != value)
                return at + ": " + ca.type + "." + key + " " + Describe(value) + " vs " + Describe(other->second);
        }
        // By now each field of the first component has been found in the second, so unequal sizes
        // can only mean that the second has extra ones.
        if (ca.fields.size() != cb.fields.size()) return at + ": " + ca.type + " gained fields";
    }
    if (a.children.size() != b.children.size()) return at + ": child count";
    // The path so far is handed down as the prefix, so a message names the whole chain in the form
    // /parent#id/child#id. The first difference found ends the walk.
    for (std::size_t i = 0; i < a.children.size(); ++i)
        if (auto d = Difference(a.children[i], b.children[i], at); !d.empty()) return d;
    return {};
}

class TiledRoundTripTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and the test body does not run, so the registry may stay
        // empty.
        if (!TiledRuns()) GTEST_SKIP() << "the tiled command cannot run here";
        register_all_components(registry);
        registry.Add<FieldProbe>("FieldProbe");
        registry.Add<ProbeTarget>("ProbeTarget");
    }

    void ExpectSameScene(const fs::path& original, const std::string& map) {
        SCOPED_TRACE(map);
        // Each map gets a fresh mirror, so one export cannot affect the next. A failed ASSERT
        // leaves only this helper, and the loop over the shipped maps goes on with the next one.
        TempAssets exported;
        const fs::path root = exported.root() / "assets";
        Mirror(original, root);
        ASSERT_TRUE(ResaveWithTiled(root, map));
        data::AssetCatalog before(original, registry), after(root, registry);
        const SceneDesc a = before.LoadScene(map), b = after.LoadScene(map);
        ASSERT_EQ(a.objects.size(), b.objects.size());
        for (std::size_t i = 0; i < a.objects.size(); ++i)
            EXPECT_EQ(Difference(a.objects[i], b.objects[i], ""), "");
        ExpectRepeatingBackgroundsKept(original / map, b);
    }

    /// Tiled 1.8 drops an image layer's `repeatx` when it saves, so a background that repeats in
    /// Tiled must also say so in the custom property `BackgroundLayer.repeatX`, which it keeps.
    static void ExpectRepeatingBackgroundsKept(const fs::path& original, const SceneDesc& saved) {
        std::ifstream in(original);
        // The original is read as raw JSON to see Tiled's own repeatx key, while the custom
        // property is looked for in the scene loaded from Tiled's export. Only top-level layers
        // are visited, not those inside groups.
        const nlohmann::json map = nlohmann::json::parse(in, nullptr, false);
        for (const auto& layer : map.value("layers", nlohmann::json::array())) {
            if (layer.value("type", "") != "imagelayer" || !layer.value("repeatx", false)) continue;
            const std::string name = layer.value("name", "");
            const ObjectDesc* object = nullptr;
            for (const ObjectDesc& o : saved.objects)
                if (o.name == name) object = &o;
            ASSERT_NE(object, nullptr) << name;
            // The background component is expected to be the object's first, and at(0) throws if
            // the object has none.
            const auto& fields = object->components.at(0).fields;
            const auto repeat = fields.find("repeatX");
            ASSERT_NE(repeat, fields.end()) << "image layer " << name << " repeats only through Tiled's repeatx";
            EXPECT_EQ(Describe(repeat->second), "true") << name;
        }
    }

    Registry registry;
};

TEST_F(TiledRoundTripTest, EveryShippedMapReadsTheSameAfterTiledSavesIt) {
    const data::AssetFiles shipped(LUMBRE_SOURCE_ASSETS);
    const auto maps = shipped.List("levels", ".tmj");
    // Without this check an empty list would let the test pass with nothing compared.
    ASSERT_FALSE(maps.empty());
    for (const std::string& map : maps) ExpectSameScene(shipped.root(), map);
}

TEST_F(TiledRoundTripTest, AMapUsingEveryFeatureReadsTheSameAfterTiledSavesIt) {
    TempAssets assets;
    assets.Write("tilesets/t.tsj", TilesetText());
    assets.Write("tilesets/t.png", PngHeader(64, 16));
    assets.Write("sprites/fondo.png", PngHeader(32, 32));
    assets.Write("sprites/fondo.json", R"({"image": "sprites/fondo.png", "frames": {"f": {"x": 0, "y": 0, "w": 32, "h": 32}}})");
    assets.Write("sounds/s.wav", "RIFF");
    assets.Write("prefabs/sonda.json", R"({"name": "Sonda", "components": [{"type": "FieldProbe"}],
        "children": [{"name": "Boca", "components": [{"type": "ProbeTarget"}]}]})");
    assets.Write("scenes/Comun.json", R"({"objects": [{"name": "Jugador", "components": [{"type": "FieldProbe"}]}]})");
    assets.Write("levels/templates/sonda.tj", R"({"type": "template",
        "tileset": {"firstgid": 1, "source": "../../tilesets/t.tsj"},
        "object": {"name": "DeMolde", "type": "prefabs/sonda", "gid": 1, "width": 16, "height": 16, "rotation": 0,
                   "visible": true, "properties": [{"name": "FieldProbe.entero", "type": "int", "value": 2}]}})");
    // The objects cover a point, a turned and hidden rectangle, a prefab with properties, a Tiled
    // template and a flipped tile. The gid 2147483650 is 0x80000002, tile 2 with the horizontal
    // flip bit.
    const std::string objects = R"(
        {"id": 1, "name": "PuntoInicio", "point": true, "rotation": 0, "type": "", "visible": true, "x": 8.5, "y": 4, "width": 0, "height": 0},
        {"id": 2, "name": "Zona", "rotation": 30, "type": "", "visible": false, "x": 0, "y": 0, "width": 32, "height": 16,
         "properties": [{"name": "trigger", "type": "bool", "value": true}, {"name": "tag", "type": "string", "value": "Zona"}]},
        {"id": 3, "name": "", "type": "prefabs/sonda", "rotation": 0, "visible": true, "x": 16, "y": 16, "point": true,
         "properties": [{"name": "FieldProbe.real", "type": "float", "value": 0.5},
                        {"name": "FieldProbe.flag", "type": "bool", "value": true},
                        {"name": "FieldProbe.color", "type": "color", "value": "#8000ff00"},
                        {"name": "FieldProbe.sonido", "type": "file", "value": "../sounds/s.wav"},
                        {"name": "FieldProbe.objeto", "type": "object", "value": 1},
                        {"name": "FieldProbe.v2", "type": "string", "value": "[1, 2]"},
                        {"name": "Boca:ProbeTarget.value", "type": "int", "value": 5}]},
        {"id": 4, "template": "templates/sonda.tj", "x": 32, "y": 32},
        {"id": 5, "name": "Volteada", "gid": 2147483650, "rotation": 0, "type": "", "visible": true, "x": 0, "y": 48, "width": 16, "height": 16})";
    // Cielo repeats in Tiled and says so in the custom property too, as
    // ExpectRepeatingBackgroundsKept demands. Lejos has no repeatx, so that check passes over it
    // and only the tree comparison covers its false value.
    const std::string image = R"({"id": 3, "name": "Cielo", "type": "imagelayer", "image": "../sprites/fondo.png",
        "offsetx": 4, "offsety": 8, "parallaxx": 0.5, "parallaxy": 0.25, "opacity": 1, "visible": true, "x": 0, "y": 0,
        "repeatx": true, "properties": [{"name": "BackgroundLayer.repeatX", "type": "bool", "value": true}]},
        {"id": 6, "name": "Lejos", "type": "imagelayer", "image": "../sprites/fondo.png", "opacity": 1, "visible": true,
        "x": 0, "y": 0, "properties": [{"name": "BackgroundLayer.repeatX", "type": "bool", "value": false}]})";
    const std::string group = R"({"id": 4, "name": "Grupo", "type": "group", "offsetx": 16, "offsety": 8, "opacity": 1,
        "visible": true, "x": 0, "y": 0, "layers": [)" +
                              TileLayerText(5, "Detras", 4, 4, "0,0,0,0, 0,3,0,0, 0,0,0,0, 0,0,0,0",
                                            R"(, "tintcolor": "#ff336699", "opacity": 0.5, "parallaxx": 0.5)") + "]}";
    // 1073741826 is 0x40000002, tile 2 with the vertical flip bit, and 2684354561 is 0xA0000001,
    // tile 1 with the horizontal and diagonal bits. These large unsigned values must come back
    // from Tiled unchanged.
    const std::string ground = TileLayerText(1, "Ground", 4, 4,
                                             "0,0,0,0, 0,0,0,0, 1,2,3,1073741826, 1,1,1,2684354561",
                                             R"(, "properties": [{"name": "sortingOrder", "type": "int", "value": 5}])");
    assets.Write("levels/Todo.tmj",
                 MapText(4, 4, image + "," + group + "," + ground + "," + ObjectLayerText(2, "Cosas", objects),
                         R"([{"name": "scene", "type": "file", "value": "../scenes/Comun.json"},
                             {"name": "Jugador:FieldProbe.entero", "type": "int", "value": 3}])"));
    ExpectSameScene(assets.root(), "levels/Todo.tmj");
}

}  // namespace
}  // namespace lumbre::test
