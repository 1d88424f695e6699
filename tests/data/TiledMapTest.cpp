// Levels from Tiled maps: where layers and objects land, templates and their properties, the
// common scene, backgrounds, draw order and the ground's collision.

#include <algorithm>

#include "data/DataFixture.hpp"
#include "data/TiledText.hpp"
#include "platform/Body.hpp"
#include "platform/Collider.hpp"
#include "platform/TileLayer.hpp"

namespace lumbre::test {
namespace {

// Loads small Tiled maps written as text and checks the objects, components and references that
// come out of them. LoadLevel saves the text as levels/Nivel.tmj and loads it through the harness,
// and the tests then find objects by name. Expected positions rest on one conversion: 16 pixels
// make one world unit, and Tiled's downward y is taken from the map's height, so pixel (8, 8) in a
// map two tiles high is (0.5, 1.5). Ground collision is checked first by its chain points and
// finally with falling bodies.
constexpr float kEps = 1e-5f;

void ExpectNear(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, kEps);
    EXPECT_NEAR(got.y, want.y, kEps);
    EXPECT_NEAR(got.z, want.z, kEps);
}

// The keys text is pasted in as raw JSON after the common keys, and the closing brace is added
// here. It must therefore hold at least one member, or a trailing comma would remain.
std::string MapObject(int id, const std::string& name, const std::string& keys) {
    return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "rotation": 0, "type": "", "visible": true, )" +
           keys + "}";
}

class TiledMapTest : public DataTest {
protected:
    // The maps refer to these files by relative path. The 64 by 16 picture holds four 16-pixel
    // tiles in one row, which the first test reads back as tileCount and columns.
    void SetUp() override {
        assets.Write("tilesets/t.tsj", TilesetText());
        assets.Write("tilesets/t.png", PngHeader(64, 16));
        assets.Write("prefabs/sonda.json", R"({"name": "Sonda", "components": [{"type": "FieldProbe", "entero": 1}],
            "children": [{"name": "Boca", "components": [{"type": "ProbeTarget"}]}]})");
        assets.Write("sounds/moneda.wav", "RIFF");
    }
    // Reuses the running harness if the test has one and starts one otherwise. The load is checked
    // with EXPECT because ASSERT needs a void function and this one returns the harness. A failure
    // shows the last log line.
    Harness& LoadLevel(const std::string& map) {
        assets.Write("levels/Nivel.tmj", map);
        Harness& h = harness ? *harness : Start();
        EXPECT_TRUE(h.LoadScene("Nivel")) << (h.log().lines().empty() ? "" : h.log().lines().back());
        return h;
    }
};

TEST_F(TiledMapTest, LayersAndObjectsLandInWorldUnitsWithYUp) {
    LoadLevel(MapText(3, 2,
                      TileLayerText(1, "Fondo", 3, 2, "1,0,3,0,0,2147483649",
                                    R"(, "offsetx": 16, "offsety": 8, "opacity": 0.5, "tintcolor": "#ff0000ff",
                                       "parallaxx": 0.5)") +
                          "," +
                          ObjectLayerText(2, "Cosas",
                                          MapObject(1, "PuntoInicio", R"("point": true, "x": 8, "y": 8, "width": 0, "height": 0)") + "," +
                                              MapObject(2, "Zona", R"("x": 16, "y": 0, "width": 32, "height": 16)") + "," +
                                              MapObject(3, "Baldosa", R"("gid": 1, "x": 0, "y": 32, "width": 16, "height": 16)") + "," +
                                              R"({"id": 4, "name": "Girada", "rotation": 90, "type": "", "visible": true,
                                                  "x": 0, "y": 0, "width": 32, "height": 16},)" +
                                              R"({"id": 5, "name": "Volteada", "rotation": 0, "type": "", "visible": false,
                                                  "gid": 2147483649, "x": 16, "y": 32, "width": 16, "height": 16,
                                                  "properties": [{"name": "tag", "type": "string", "value": "Marca"}]})")));
    GameObject* fondo = Object("Fondo");
    ASSERT_NE(fondo, nullptr);
    // The top-left corner of a map two units high is (0, 2). The offset of 16 pixels right and 8
    // down gives (0 + 1, 2 - 0.5).
    ExpectNear(fondo->position(), {1, 1.5f, 0});  // the layer's top-left corner, moved by its offset
    auto* layer = fondo->GetComponent<TileLayer>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->width, 3);
    EXPECT_EQ(layer->height, 2);
    // 2147483649 is 0x80000001, Tiled's horizontal flip bit on tile 1. The layer keeps the flag in
    // the gid instead of stripping it.
    EXPECT_EQ(layer->gids, (std::vector<std::uint32_t>{1, 0, 3, 0, 0, 0x80000001u}));
    ASSERT_EQ(layer->tilesets.size(), 1u);
    EXPECT_EQ(layer->tilesets[0].image, "tilesets/t.png");
    EXPECT_EQ(layer->tilesets[0].firstGid, 1);
    EXPECT_EQ(layer->tilesets[0].tileCount, 4);
    EXPECT_EQ(layer->tilesets[0].columns, 4);
    // Tiled writes colours as alpha, red, green, blue, so #ff0000ff is opaque blue. The layer's
    // opacity of 0.5 then scales the alpha.
    EXPECT_EQ(layer->tint, (Color{0, 0, 1, 0.5f}));
    // Only parallaxx is given in the map, and the absent parallaxy counts as 1.
    EXPECT_EQ(layer->parallax, (Vec2{0.5f, 1}));
    EXPECT_EQ(fondo->GetComponent<Body>(), nullptr);  // not a collision layer

    ExpectNear(Object("PuntoInicio")->position(), {0.5f, 1.5f, 0});
    ExpectNear(Object("Zona")->position(), {2, 1.5f, 0});      // a rectangle's centre
    ExpectNear(Object("Baldosa")->position(), {0.5f, 0.5f, 0});  // a tile object hangs from its bottom-left corner
    // The centre lies 16 pixels right and 8 down from the corner. A quarter turn clockwise moves
    // it to 8 left and 16 down, so from (0, 2) it lands at (-0.5, 1).
    ExpectNear(Object("Girada")->position(), {-0.5f, 1, 0});   // turned about its top-left corner
    // Tiled counts angles clockwise and the engine counter-clockwise, so the sign changes.
    EXPECT_FLOAT_EQ(Object("Girada")->rotation(), -90);
    GameObject* volteada = Object("Volteada");
    EXPECT_FALSE(volteada->activeSelf());
    EXPECT_EQ(volteada->localScale().x, -1);
    EXPECT_EQ(volteada->tag(), "Marca");
    EXPECT_EQ(volteada->parent(), Object("Cosas"));
}

TEST_F(TiledMapTest, ObjectsPlaceTemplatesAndPropertiesOfEveryTypeOverrideTheirFields) {
    // Vectors and lists are given as JSON text inside string properties. Links to other objects go
    // by map id: the value 1 of the object property, and #1 inside the JSON text, both mean Meta.
    const std::string props = R"("properties": [
        {"name": "FieldProbe.entero", "type": "int", "value": 3},
        {"name": "FieldProbe.real", "type": "float", "value": 1.5},
        {"name": "FieldProbe.flag", "type": "bool", "value": true},
        {"name": "FieldProbe.texto", "type": "string", "value": "hola"},
        {"name": "FieldProbe.v2", "type": "string", "value": "[1, 2]"},
        {"name": "FieldProbe.color", "type": "color", "value": "#80ff0000"},
        {"name": "FieldProbe.sonido", "type": "file", "value": "../sounds/moneda.wav"},
        {"name": "FieldProbe.objeto", "type": "object", "value": 1},
        {"name": "FieldProbe.objetos", "type": "string", "value": "[{\"ref\": \"#1\"}, {\"ref\": \"Boca\"}]"},
        {"name": "Boca:ProbeTarget.value", "type": "int", "value": 9}])";
    LoadLevel(MapText(4, 4, ObjectLayerText(1, "Cosas",
                                            MapObject(1, "Meta", R"("point": true, "x": 0, "y": 0)") + "," +
                                                R"({"id": 2, "name": "", "type": "prefabs/sonda", "rotation": 0, "visible": true,
                                                    "x": 16, "y": 16, "point": true, )" + props + "}," +
                                                R"({"id": 3, "name": "Otra", "class": "prefabs/sonda.json", "rotation": 0,
                                                    "visible": true, "x": 32, "y": 32, "point": true})")));
    GameObject* sonda = Object("Sonda");  // an unnamed object keeps its template's name
    ASSERT_NE(sonda, nullptr);
    const auto& p = *sonda->GetComponent<FieldProbe>();
    EXPECT_EQ(p.entero, 3);
    EXPECT_FLOAT_EQ(p.real, 1.5f);
    EXPECT_TRUE(p.flag);
    EXPECT_EQ(p.texto, "hola");
    EXPECT_EQ(p.v2, (Vec2{1, 2}));
    // The leading 80 is the alpha in hexadecimal, 128 of 255, and ff after it is the red.
    EXPECT_EQ(p.color, (Color{1, 0, 0, 128 / 255.0f}));
    ASSERT_TRUE(p.sonido);
    // A file property is relative to the map's folder, so ../sounds seen from levels/ becomes the
    // asset path sounds/moneda.wav.
    EXPECT_EQ(p.sonido->path, "sounds/moneda.wav");
    EXPECT_EQ(p.objeto.get(), Object("Meta"));
    ASSERT_EQ(p.objetos.size(), 2u);
    EXPECT_EQ(p.objetos[0].get(), Object("Meta"));
    EXPECT_EQ(p.objetos[1].get(), sonda->children()[0]);  // its own child, not the other copy's
    EXPECT_EQ(sonda->children()[0]->GetComponent<ProbeTarget>()->value, 9);
    ExpectNear(sonda->position(), {1, 3, 0});
    // The entero of 3 set on the first object must not reach this second copy, which keeps the
    // template's 1.
    EXPECT_EQ(Object("Otra")->GetComponent<FieldProbe>()->entero, 1);  // `class` names the template too
}

TEST_F(TiledMapTest, TiledTemplatesGiveTheirKeysAndPropertiesFirst) {
    // A .tj file is Tiled's own kind of template and supplies object keys such as type, gid and
    // size; the prefab named by its type is a separate file. The tileset path is relative to the
    // .tj file, hence the two steps up.
    assets.Write("levels/templates/moneda.tj", R"({"type": "template",
        "tileset": {"firstgid": 1, "source": "../../tilesets/t.tsj"},
        "object": {"name": "Moneda", "type": "prefabs/sonda", "gid": 2, "width": 16, "height": 16, "rotation": 0,
                   "visible": true, "properties": [
                       {"name": "FieldProbe.entero", "type": "int", "value": 7},
                       {"name": "FieldProbe.texto", "type": "string", "value": "plantilla"},
                       {"name": "tag", "type": "string", "value": "Moneda"}]}})");
    LoadLevel(MapText(2, 2, ObjectLayerText(1, "Cosas",
                                            R"({"id": 1, "template": "templates/moneda.tj", "x": 0, "y": 32},
                                               {"id": 2, "template": "templates/moneda.tj", "name": "Cara", "x": 16, "y": 16,
                                                "properties": [{"name": "FieldProbe.texto", "type": "string", "value": "propia"}]})")));
    GameObject* moneda = Object("Moneda");
    GameObject* cara = Object("Cara");
    ASSERT_TRUE(moneda && cara);
    ExpectNear(moneda->position(), {0.5f, 0.5f, 0});  // a tile object, from the template's gid and size
    EXPECT_EQ(moneda->tag(), "Moneda");
    EXPECT_EQ(moneda->GetComponent<FieldProbe>()->entero, 7);
    EXPECT_EQ(moneda->GetComponent<FieldProbe>()->texto, "plantilla");
    // Properties merge by name: Cara replaces only texto, so its entero of 7 still comes from the
    // template.
    EXPECT_EQ(cara->GetComponent<FieldProbe>()->entero, 7);
    EXPECT_EQ(cara->GetComponent<FieldProbe>()->texto, "propia");
}

TEST_F(TiledMapTest, ARectangleWithTriggerBecomesATriggerAreaOfItsSize) {
    LoadLevel(MapText(4, 4, ObjectLayerText(1, "Cosas",
                                            MapObject(1, "Zona", R"("x": 0, "y": 0, "width": 48, "height": 16,
                                                "properties": [{"name": "trigger", "type": "bool", "value": true},
                                                               {"name": "ProbeTarget.value", "type": "int", "value": 4}])"))));
    GameObject* zona = Object("Zona");
    ASSERT_NE(zona, nullptr);
    auto* box = zona->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->size, (Vec2{3, 1}));
    EXPECT_EQ(box->offset, (Vec2{0, 0}));  // the object sits at the rectangle's centre
    // The 48 by 16 pixels are 3 by 1 units, and the centre at pixel (24, 8) is (1.5, 4 - 0.5).
    ExpectNear(zona->position(), {1.5f, 3.5f, 0});
    EXPECT_EQ(zona->GetComponent<ProbeTarget>()->value, 4);  // a marker takes components by property
}

TEST_F(TiledMapTest, TheCommonSceneComesFirstWithThisLevelsOverrides) {
    assets.Write("scenes/Comun.json", R"({"objects": [
        {"name": "Jugador", "components": [{"type": "FieldProbe", "entero": 1}],
         "children": [{"name": "Pies", "components": [{"type": "ProbeTarget", "value": 1}]}]},
        {"name": "Camara"}]})");
    // Map properties named Object:Component.field override the common scene, and a slash leads
    // down to a child, as in Jugador/Pies. The object property links Jugador to map object 1, so
    // that reference crosses from the common scene into the level.
    LoadLevel(MapText(2, 2, ObjectLayerText(1, "Cosas", MapObject(1, "PuntoInicio", R"("point": true, "x": 0, "y": 0)")),
                      R"([{"name": "scene", "type": "file", "value": "../scenes/Comun.json"},
                          {"name": "Jugador:FieldProbe.entero", "type": "int", "value": 4},
                          {"name": "Jugador/Pies:ProbeTarget.value", "type": "int", "value": 2},
                          {"name": "Jugador:FieldProbe.objeto", "type": "object", "value": 1}])"));
    const std::vector<GameObject*> roots = engine().Roots();
    // Jugador and Camara come from the common scene, and Cosas is the map's one layer. PuntoInicio
    // and Pies are children, so they do not count as roots.
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(roots[0]->name(), "Jugador");
    EXPECT_EQ(roots[1]->name(), "Camara");
    EXPECT_EQ(roots[2]->name(), "Cosas");
    const auto& probe = *roots[0]->GetComponent<FieldProbe>();
    EXPECT_EQ(probe.entero, 4);
    EXPECT_EQ(probe.objeto.get(), Object("PuntoInicio"));
    EXPECT_EQ(Object("Pies")->GetComponent<ProbeTarget>()->value, 2);
}

TEST_F(TiledMapTest, ImageLayersBecomeBackgroundsAndLayersDrawInMapOrder) {
    assets.Write("sprites/fondo.png", PngHeader(64, 32));
    // The image layer names only the picture; the frame name cielo that the test expects comes
    // from this sheet.
    assets.Write("sprites/fondo.json",
                 R"({"image": "sprites/fondo.png", "frames": {"cielo": {"x": 0, "y": 0, "w": 64, "h": 32}}})");
    const std::string image = R"({"id": 1, "name": "Cielo", "type": "imagelayer", "image": "../sprites/fondo.png",
        "parallaxx": 0.25, "parallaxy": 0.5, "opacity": 1, "visible": true, "x": 0, "y": 0,
        "properties": [{"name": "BackgroundLayer.repeatX", "type": "bool", "value": false}]})";
    const std::string group = R"({"id": 4, "name": "Grupo", "type": "group", "offsetx": 16, "offsety": 0,
        "opacity": 1, "visible": true, "x": 0, "y": 0, "layers": [)" + TileLayerText(5, "Detras", 2, 2, "0,0,0,0") + "]}";
    LoadLevel(MapText(2, 2, image + "," + group + "," + ObjectLayerText(2, "Cosas", "") + "," +
                                TileLayerText(3, "Delante", 2, 2, "0,0,0,0") + "," +
                                TileLayerText(6, "Encima", 2, 2, "0,0,0,0",
                                              R"(, "properties": [{"name": "sortingOrder", "type": "int", "value": 50}])")));
    auto* sky = Object("Cielo")->GetComponent<BackgroundLayer>();
    ASSERT_NE(sky, nullptr);
    ASSERT_TRUE(sky->sprite);
    EXPECT_EQ(sky->sprite->frame, "cielo");
    EXPECT_EQ(sky->parallax, (Vec2{0.25f, 0.5f}));
    EXPECT_FALSE(sky->repeatX);
    // Tiled draws the 4x2-unit picture from the map's top-left corner when the view is centred
    // on the parallax origin, the map's top-left (0, 2) by default; the engine draws a layer at
    // its position plus (1 - parallax) times the camera's centre.
    ExpectNear(Object("Cielo")->position(), {2, 1 - 0.5f * 2, 0});
    // Orders count outwards from the object layer: the tile layer just below it gets -1, the
    // picture below that -2, and the tile layer above it 1. Encima takes 50 from its own property
    // instead.
    EXPECT_EQ(sky->sortingOrder, -2);
    EXPECT_EQ(Object("Detras")->GetComponent<TileLayer>()->sortingOrder, -1);
    EXPECT_EQ(Object("Delante")->GetComponent<TileLayer>()->sortingOrder, 1);
    EXPECT_EQ(Object("Encima")->GetComponent<TileLayer>()->sortingOrder, 50);
    ExpectNear(Object("Detras")->position(), {1, 2, 0});  // the group's offset carries its layers
}

/// The collider's points in world units, starting from the smallest.
std::vector<Vec2> WorldOutline(const GameObject& layer, const EdgeChainCollider& chain) {
    // Only the layer's position is added, so this fits layers that are neither turned nor scaled.
    // The points are then rotated as a ring, which keeps their winding but makes sense only for a
    // closed loop.
    std::vector<Vec2> points;
    for (Vec2 p : chain.points) points.push_back((layer.position() + Vec3(p)).xy());
    auto less = [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
    std::rotate(points.begin(), std::min_element(points.begin(), points.end(), less), points.end());
    return points;
}

TEST_F(TiledMapTest, GroundTilesMergeIntoOutlinesOnAStaticObjectTaggedGround) {
    // Bottom row solid, a half tile standing on its right end; a flipped half tile hangs from
    // the top-left corner of a second, collision-marked layer.
    LoadLevel(MapText(3, 2, TileLayerText(1, "Ground", 3, 2, "0,0,2, 1,1,1") + "," +
                                TileLayerText(2, "Techo", 3, 2, std::to_string(0x40000002u) + ",0,0, 0,0,0",
                                              R"(, "properties": [{"name": "collision", "type": "bool", "value": true}])")));
    // Tile 2 fills the lower half of its cell, so at the right end the ground reaches y = 1.5. In
    // the second layer 0x40000002 adds Tiled's vertical flip bit, which puts the solid half at the
    // top of the cell, from 1.5 to 2.
    GameObject* ground = Object("Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->tag(), "Ground");
    ASSERT_NE(ground->GetComponent<Body>(), nullptr);
    EXPECT_EQ(ground->GetComponent<Body>()->type, BodyType::Static);
    const auto chains = ground->GetComponents<EdgeChainCollider>();
    // A single chain shows that the half tile and the row beneath it were merged, with no edge
    // left between them.
    ASSERT_EQ(chains.size(), 1u);
    EXPECT_TRUE(chains[0]->loop);
    EXPECT_EQ(WorldOutline(*ground, *chains[0]),
              (std::vector<Vec2>{{0, 0}, {3, 0}, {3, 1.5f}, {2, 1.5f}, {2, 1}, {0, 1}}));

    GameObject* techo = Object("Techo");
    // This layer is not named Ground; its collision property is what earns it the same tag and a
    // chain.
    EXPECT_EQ(techo->tag(), "Ground");
    const auto top = techo->GetComponents<EdgeChainCollider>();
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(WorldOutline(*techo, *top[0]), (std::vector<Vec2>{{0, 1.5f}, {1, 1.5f}, {1, 2}, {0, 2}}));
}

TEST_F(TiledMapTest, AWalledInRoomGetsAChainAroundItsHoleWithTheSolidOnItsRight) {
    LoadLevel(MapText(3, 3, TileLayerText(1, "Ground", 3, 3, "1,1,1, 1,0,1, 1,1,1")));
    GameObject* ground = Object("Ground");
    const auto chains = ground->GetComponents<EdgeChainCollider>();
    ASSERT_EQ(chains.size(), 2u);
    // The test does not rely on the order of the two chains. It tells them apart by the loop flag:
    // the outer outline is a loop, the hole an open chain.
    const EdgeChainCollider* hole = chains[0]->loop ? chains[1] : chains[0];
    EXPECT_FALSE(hole->loop);
    ASSERT_EQ(hole->points.size(), 5u);  // closed by coming back to its start
    EXPECT_EQ(hole->points.front(), hole->points.back());
    // Walking the hole's chain, the room is on the left: the chain runs counter-clockwise around it.
    double twice = 0;
    // The last point repeats the first, so the sum stops one short and needs no wrap. The room is
    // one tile, so the area is 1, and the positive sign shows the direction.
    for (std::size_t i = 0; i + 1 < hole->points.size(); ++i)
        twice += hole->points[i].x * hole->points[i + 1].y - hole->points[i + 1].x * hole->points[i].y;
    EXPECT_DOUBLE_EQ(twice / 2, 1.0);
}

TEST_F(TiledMapTest, TheMergedGroundHoldsBodiesOnItAndInsideAWalledInRoom) {
    Harness& h = LoadLevel(MapText(5, 4, TileLayerText(1, "Ground", 5, 4, "1,1,1,1,1, 1,0,0,0,1, 1,0,0,0,1, 1,1,1,1,1")));
    // The room inside spans x 1..4, y 1..3; the ground's top is at y = 4.
    auto box = [&](const char* name, Vec3 at) -> GameObject& {
        GameObject& o = h.Create(name, at);
        // The object is inactive while it is put together, so the collider has its size before the
        // object becomes active.
        o.SetActive(false);
        o.AddComponent<Body>();
        o.AddComponent<BoxCollider>().size = {0.5f, 0.5f};
        o.SetActive(true);
        return o;
    };
    GameObject& inside = box("Dentro", {2.5f, 2.5f, 0});
    GameObject& above = box("Encima", {2.5f, 5.5f, 0});
    // Each box falls 1.25 units and should rest half its height, 0.25, above its floor: at 1 +
    // 0.25 in the room and at 4 + 0.25 on top.
    h.RunSeconds(2);
    EXPECT_NEAR(inside.position().y, 1.25f, 0.05f);
    EXPECT_NEAR(above.position().y, 4.25f, 0.05f);
}

}  // namespace
}  // namespace lumbre::test
