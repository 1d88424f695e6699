/*
 * Parses an external tileset into its grid and the collision polygons of its tiles.
 * ReadTiledTileset reads the picture and the grid numbers first, because the tile count and tile
 * size then bound the ids and shapes read in its loop. Each collision object goes through
 * ReadShape, which turns rectangles and polygons alike into lists of corners. A field path such as
 * "tiles[3]." travels along as a prefix, so that an error can name the exact place.
 */
#include "engine/data/TiledTileset.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/data/JsonFields.hpp"
#include "engine/data/JsonValue.hpp"

namespace lumbre::data {

using nlohmann::json;

namespace {

// A collision shape may reach this many tiles beyond its own: further is a broken file.
constexpr int kMostShapeTiles = 4;
constexpr int kMostTiles = 1 << 16;

Polygon ReadShape(const json& object, const DataPlace& place, const std::string& prefix, double most) {
    JsonFields o(object, place, prefix);
    const double x = o.Bounded("x", 0, most), y = o.Bounded("y", 0, most);
    if (o.Number("rotation", 0) != 0) o.Fail("rotation", "collision shapes cannot be rotated");
    if (o.Bool("ellipse", false) || o.Bool("point", false) || o.Find("polyline"))
        o.Fail("objects", "collision shapes must be rectangles or polygons");
    Polygon shape;
    if (const json* points = o.Find("polygon")) {
        for (const json& p : *points) {
            JsonFields pf(p, place, prefix + "polygon.");
            // Polygon points are offsets from the object's own position: an object at (4, 8) with
            // a point (3, -2) gives the corner (7, 6).
            shape.push_back({x + pf.Bounded("x", 0, most), y + pf.Bounded("y", 0, most)});
        }
        return shape;
    }
    const double w = o.Bounded("width", 0, most), h = o.Bounded("height", 0, most);
    if (w <= 0 || h <= 0) o.Fail("width", "a collision rectangle needs a width and a height");
    // Clockwise on screen, as y points down: x 2, y 4, width 10, height 6 give (2, 4), (12, 4),
    // (12, 10), (2, 10).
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
    if (!files.Exists(out.tiles.image)) top.Fail("image", AssetFiles::Missing(out.tiles.image));
    out.tiles.tileWidth = top.IntIn("tilewidth", 0, 1, kMostTilePixels);
    out.tiles.tileHeight = top.IntIn("tileheight", 0, 1, kMostTilePixels);
    out.tiles.columns = top.IntIn("columns", 0, 1, kMostTiles);
    out.tiles.tileCount = top.IntIn("tilecount", 0, 1, kMostTiles);
    out.tiles.margin = top.IntIn("margin", 0, 0, kMostTilePixels);
    out.tiles.spacing = top.IntIn("spacing", 0, 0, kMostTilePixels);
    // The longer side sets the limit for both axes: tiles of 16 by 32 pixels allow 4 * 32 = 128.
    const double mostShape = kMostShapeTiles * static_cast<double>(std::max(out.tiles.tileWidth, out.tiles.tileHeight));

    const json& tiles = top.Array("tiles");
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const std::string prefix = "tiles[" + std::to_string(i) + "].";
        JsonFields tile(tiles[i], top.place(), prefix);
        // The default of -1 makes a tile without an id fail the range check; with 10 tiles, ids 0
        // to 9 pass.
        const int id = tile.Int("id", -1);
        if (id < 0 || id >= out.tiles.tileCount)
            tile.Fail("id", "tile " + std::to_string(id) + " is outside the tileset's " +
                                std::to_string(out.tiles.tileCount) + " tiles");
        const json& group = tile.Object("objectgroup");
        if (!group.contains("objects")) continue;
        const json& objects = group["objects"];
        // Shapes are appended in file order, and a tile whose object list is empty gets no entry
        // in the map.
        for (std::size_t k = 0; k < objects.size(); ++k)
            out.shapes[id].push_back(
                ReadShape(objects[k], top.place(), prefix + "objectgroup.objects[" + std::to_string(k) + "].", mostShape));
    }
    return out;
}

}  // namespace lumbre::data
