#include "engine/data/TiledTileset.hpp"

#include <nlohmann/json.hpp>

#include "engine/data/JsonFields.hpp"
#include "engine/data/JsonValue.hpp"

namespace lumbre::data {

using nlohmann::json;

namespace {

Polygon ReadShape(const json& object, const DataPlace& place, const std::string& prefix) {
    JsonFields o(object, place, prefix);
    const double x = o.Number("x", 0), y = o.Number("y", 0);
    if (o.Number("rotation", 0) != 0) o.Fail("rotation", "collision shapes cannot be rotated");
    if (o.Bool("ellipse", false) || o.Bool("point", false) || o.Find("polyline"))
        o.Fail("objects", "collision shapes must be rectangles or polygons");
    Polygon shape;
    if (const json* points = o.Find("polygon")) {
        for (const json& p : *points) {
            JsonFields pf(p, place, prefix + "polygon.");
            shape.push_back({x + pf.Number("x", 0), y + pf.Number("y", 0)});
        }
        return shape;
    }
    const double w = o.Number("width", 0), h = o.Number("height", 0);
    if (w <= 0 || h <= 0) o.Fail("width", "a collision rectangle needs a width and a height");
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

}  // namespace

TiledTileset ReadTiledTileset(const AssetFiles& files, const std::string& path) {
    const json root = ParseJson(path, files.Read(path));
    JsonFields top(root, FilePlace(path));
    TiledTileset out;
    out.path = path;
    const std::string image = top.String("image");
    if (image.empty()) top.Fail("image", "a tileset must be one picture (collections of images are not used)");
    out.tiles.image = AssetFiles::Resolve(path, image);
    if (!files.Exists(out.tiles.image)) top.Fail("image", "missing file \"" + out.tiles.image + "\"");
    out.tiles.tileWidth = top.Int("tilewidth", 0);
    out.tiles.tileHeight = top.Int("tileheight", 0);
    out.tiles.columns = top.Int("columns", 0);
    out.tiles.tileCount = top.Int("tilecount", 0);
    out.tiles.margin = top.Int("margin", 0);
    out.tiles.spacing = top.Int("spacing", 0);
    if (out.tiles.tileWidth <= 0 || out.tiles.tileHeight <= 0) top.Fail("tilewidth", "tiles need a size above 0");
    if (out.tiles.columns <= 0 || out.tiles.tileCount <= 0) top.Fail("tilecount", "the tileset holds no tiles");

    const json& tiles = top.Array("tiles");
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const std::string prefix = "tiles[" + std::to_string(i) + "].";
        JsonFields tile(tiles[i], top.place(), prefix);
        const int id = tile.Int("id", -1);
        if (id < 0 || id >= out.tiles.tileCount)
            tile.Fail("id", "tile " + std::to_string(id) + " is outside the tileset's " +
                                std::to_string(out.tiles.tileCount) + " tiles");
        const json& group = tile.Object("objectgroup");
        if (!group.contains("objects")) continue;
        const json& objects = group["objects"];
        for (std::size_t k = 0; k < objects.size(); ++k)
            out.shapes[id].push_back(
                ReadShape(objects[k], top.place(), prefix + "objectgroup.objects[" + std::to_string(k) + "]."));
    }
    return out;
}

}  // namespace lumbre::data
