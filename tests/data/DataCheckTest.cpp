// --check-data: the shipped data is clean, and every problem of a broken folder is printed.

#include <fstream>
#include <sstream>

#include "data/DataFixture.hpp"
#include "data/TiledText.hpp"
#include "backends/openal/SoundFile.hpp"
#include "engine/Registration.hpp"
#include "engine/data/DataCheck.hpp"

namespace lumbre::test {
namespace {

// Reads in binary so the bytes come back unchanged. A file that can't be opened gives an empty
// string, not an error, and the replace at offset 12 below would then throw.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(DataCheckTest, TheShippedDataIsClean) {
    Registry registry;
    register_all_components(registry);
    std::ostringstream out;
    // The report goes to `out` and is repeated on failure, so a broken shipped file shows up by
    // name in the test log.
    EXPECT_EQ(data::CheckData(LUMBRE_SOURCE_ASSETS, registry, out, &openal::SoundFile::Problem), 0) << out.str();
    EXPECT_NE(out.str().find("data OK"), std::string::npos) << out.str();
}

TEST(DataCheckTest, EveryProblemIsPrintedNotOnlyTheFirst) {
    TempAssets assets;
    assets.Write("scenes/order.json", R"({"scenes": ["Uno", "Falta", "Uno"]})");
    assets.Write("scenes/Uno.json", R"({"objects": [{"name": "A", "components": [
        {"type": "FieldProbe", "entero": "x", "fruta": "kiwi"}]}]})");
    assets.Write("prefabs/rota.json", R"({"name": )");
    assets.Write("anim/mala.json", R"({"states": {}})");
    assets.Write("sprites/hoja.json", R"({"image": "sprites/nada.png", "frames": {}})");
    assets.Write("tilesets/t.tsj", TilesetText());
    assets.Write("tilesets/t.png", PngHeader(64, 16));
    // The layer's single cell holds tile number 77, and the report must blame the layer's `data`
    // field for it.
    assets.Write("levels/Mapa.tmj", MapText(1, 1, TileLayerText(1, "Ground", 1, 1, "77")));
    // Damaged sounds: the files are there, only reading them finds the fault.
    const std::filesystem::path shipped = LUMBRE_SOURCE_ASSETS;
    std::string salto = ReadAll(shipped / "sounds/jump.wav");
    // A WAV file opens with "RIFF", a four-byte size and "WAVE", 12 bytes in all, so the first
    // chunk's name starts at offset 12. Four letters replace four, so nothing after them moves.
    salto.replace(12, 4, "xxxx");  // the format chunk's name
    assets.Write("sounds/jump.wav", salto);
    const std::string musica = ReadAll(shipped / "music/menu_theme.ogg");
    assets.Write("music/menu_theme.ogg", musica.substr(0, musica.size() / 2));
    Registry registry;
    register_all_components(registry);
    // Uno.json uses this type, so it must be registered before the check can get as far as its bad
    // field values.
    registry.Add<FieldProbe>("FieldProbe");

    std::ostringstream out;
    // The result is 1 although ten problems are expected: it tells failure from success and is not
    // a count.
    EXPECT_EQ(data::CheckData(assets.root(), registry, out, &openal::SoundFile::Problem), 1);
    const std::string text = out.str();
    // Each text is searched for on its own, so the order of the report is free. The first ten
    // entries name ten problems in eight distinct files, which is what the last entry's totals
    // say. For jump.wav only the path is fixed, not the wording.
    for (const char* expected : {
             "scenes/order.json: field \"scenes\": \"Uno\" is listed twice",
             "scenes/order.json: field \"scenes\": no file for scene \"Falta\"",
             "scenes/Uno.json: object \"A\", field \"FieldProbe.entero\": expected a whole number",
             "scenes/Uno.json: object \"A\", field \"FieldProbe.fruta\": unknown value \"kiwi\"",
             "prefabs/rota.json: not valid JSON",
             "anim/mala.json: field \"states\": a state machine needs at least one state",
             "sprites/hoja.json: field \"image\": missing file",
             "levels/Mapa.tmj: layer \"Ground\" (id 1), field \"data\"",
             "sounds/jump.wav: ",
             "music/menu_theme.ogg: the sound is cut short",
             "10 problems in 8 files checked",
         })
        EXPECT_NE(text.find(expected), std::string::npos) << "missing: " << expected << "\n" << text;
}

}  // namespace
}  // namespace lumbre::test
