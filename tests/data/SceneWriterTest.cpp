// A scene written back from memory reads into the same objects.

#include "data/DataFixture.hpp"
#include "engine/data/SceneWriter.hpp"
#include "platform/TileLayer.hpp"

namespace lumbre::test {
namespace {

class SceneWriterTest : public DataTest {};

// Writes the loaded scene out, loads that text as a second scene and writes it again: both texts
// must be equal. A value dropped by the writer would be missing from both texts, so some fields
// are also checked directly afterwards.
TEST_F(SceneWriterTest, AWrittenSceneReadsBackIntoTheSameObjects) {
    assets.Write("sprites/hoja.png", PngHeader(16, 16));
    assets.Write("sprites/hoja.json", R"({"image": "sprites/hoja.png", "frames": {"a": {"x": 0, "y": 0, "w": 16, "h": 16}}})");
    assets.Write("anim/giro.json", R"({"sheet": "sprites/hoja", "states": {"quieto": {"frames": ["a"]}}})");
    assets.Write("sounds/s.wav", "RIFF");
    assets.Write("prefabs/bala.json", R"({"name": "Bala"})");
    // Each field of the probe gets a value other than its default, so one that is lost on the way
    // can be told apart.
    LoadScene(R"({"objects": [
        {"name": "Sonda", "tag": "Player", "position": [1, 2, 3], "scale": [-1, 2], "rotation": 45,
         "components": [{"type": "FieldProbe", "entero": 4, "real": 0.5, "flag": true, "texto": "¡sí!", "v2": [1, 2],
             "v3": [3, 4, 5], "color": "#336699CC", "fruta": "pera", "type_": 2, "objeto": {"ref": "Hijo"},
             "objetivo": {"ref": "Objetivo"}, "plantilla": "prefabs/bala", "sprite": "sprites/hoja#a",
             "sonido": "sounds/s.wav", "animacion": "anim/giro.json", "enteros": [1, 2],
             "objetos": [{"ref": "Objetivo"}, null]}],
         "children": [{"name": "Hijo", "active": false}]},
        {"name": "Objetivo", "components": [{"type": "ProbeTarget", "enabled": false, "value": 9}]},
        {"name": "Capa", "components": [{"type": "TileLayer", "width": 2, "height": 1, "gids": [1, 2147483650],
            "tilesets": [{"image": "tilesets/t.png", "firstGid": 1, "tileCount": 4, "columns": 4}],
            "tint": [1, 0.5, 0.25, 1]}]}]})");
    const std::string written = data::WriteScene(engine().Roots());

    assets.Write("scenes/Copia.json", written);
    ASSERT_TRUE(harness->LoadScene("Copia")) << harness->log().lines().back();
    // This also needs the first scene's objects to be gone from the roots, or they would be
    // written a second time.
    EXPECT_EQ(data::WriteScene(engine().Roots()), written);

    GameObject* sonda = Object("Sonda");
    ASSERT_NE(sonda, nullptr);
    const auto& p = *sonda->GetComponent<FieldProbe>();
    // Compares pointers, not names: the reference must lead to the object that now stands in the
    // loaded copy.
    EXPECT_EQ(p.objeto.get(), Object("Hijo"));
    EXPECT_EQ(p.objetivo.get(), Object("Objetivo")->GetComponent<ProbeTarget>());
    EXPECT_EQ(p.type, 2);
    EXPECT_EQ(p.fruta, Fruta::pera);
    EXPECT_FALSE(Object("Hijo")->activeSelf());
    // Here the component is switched off and its object is not, while "Hijo" is the other way
    // round. The two flags have to be kept apart.
    EXPECT_FALSE(Object("Objetivo")->GetComponent<ProbeTarget>()->enabled());
    EXPECT_TRUE(p.enabled());
    // 2147483650 is 0x80000002, tile 2 with the top bit set, which Tiled uses for a horizontal
    // flip. It doesn't fit a signed 32-bit integer, so it must stay unsigned all the way.
    EXPECT_EQ(Object("Capa")->GetComponent<TileLayer>()->gids, (std::vector<std::uint32_t>{1, 0x80000002u}));
}

}  // namespace
}  // namespace lumbre::test
