/*
 * Builds the object for one tile layer: a TileLayer component with the gids, tilesets and tint
 * and, if the layer collides, a static Body with edge chains. ReadGids validates the cells first,
 * and the drawing data and the colliders both work from that one list, flip bits included. For
 * collision, the shapes of all cells are placed in layer pixels, merged into outlines and only
 * then scaled to tile units. Overrides are applied last, once all components exist.
 */
#include "engine/data/TiledTileLayer.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/data/ComponentFields.hpp"
#include "engine/data/JsonFields.hpp"
#include "engine/data/Overrides.hpp"
#include "engine/data/TileOutline.hpp"
#include "engine/data/TiledProperties.hpp"

namespace lumbre::data {

using nlohmann::json;

namespace {

// Expects text that has passed TiledColor, since stoi throws when it finds no digits. "80" gives
// 128 / 255, about 0.5.
double HexByte(const std::string& text, std::size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16) / 255.0; }

/// A tile's collision shape flipped as the gid says, in the layer's pixels with y up from its top.
Polygon PlacedShape(const Polygon& shape, std::uint32_t gid, const Tileset& tiles, int col, int row, const TiledMap& map) {
    const double left = static_cast<double>(col) * map.tileWidth;
    // Tiles taller than the grid stand on their cell's bottom edge, as Tiled draws them.
    const double top = static_cast<double>(row + 1) * map.tileHeight - tiles.tileHeight;
    Polygon out;
    for (Point p : shape) {
        // The diagonal swap has to come before the mirrorings. In a 16x16 tile with the diagonal
        // and horizontal bits set, (4, 0) goes to (0, 4) and then (16, 4), a quarter turn
        // clockwise; mirroring first would end at (0, 12), the opposite turn.
        if (gid & kFlipDiagonal) std::swap(p.x, p.y);
        if (gid & kFlipHorizontal) p.x = tiles.tileWidth - p.x;
        if (gid & kFlipVertical) p.y = tiles.tileHeight - p.y;
        out.push_back({left + p.x, -(top + p.y)});
    }
    return out;
}

/// One EdgeChainCollider per outline. Ground outlines are loops (counter-clockwise, solid inside);
/// the outline of a hole in the ground (a room walled in on every side) is an open chain that
/// comes back to its start, with the solid on its right, as chains take it: a corner joins its
/// ends, so nothing snags there.
ComponentDesc Collider(const Polygon& outline, const TiledMap& map) {
    const bool hole = SignedArea(outline) < 0;
    Polygon points = outline;
    // Reversing a clockwise outline and repeating its first point turns a four-cornered hole into
    // a chain of five points, stored with loop false.
    if (hole) {
        std::reverse(points.begin(), points.end());
        points.push_back(points.front());
    }
    ValueList values;
    for (const Point& p : points) values.push_back(Value{ValueList{Value{p.x / map.tileWidth}, Value{p.y / map.tileHeight}}});
    return {"EdgeChainCollider", {{"points", Value{std::move(values)}}, {"loop", Value{!hole}}}};
}

std::vector<ComponentDesc> Colliders(const std::vector<std::uint32_t>& gids, int width, const TiledMap& map) {
    std::vector<Polygon> shapes;
    for (std::size_t i = 0; i < gids.size(); ++i) {
        const std::uint32_t bare = gids[i] & ~kGidFlags;
        const MapTileset* set = bare ? map.TilesetOf(bare) : nullptr;
        // Empty cells have bare gid 0 and add no shape.
        if (!set) continue;
        // Shapes are stored under the tile's number within its tileset: gid 45 in a set starting
        // at 41 is tile 4.
        auto it = set->set->shapes.find(static_cast<int>(bare) - set->firstGid);
        if (it == set->set->shapes.end()) continue;
        // Cells run row by row from the top left: index 23 in a layer 10 wide is column 3, row 2.
        const int col = static_cast<int>(i) % width, row = static_cast<int>(i) / width;
        for (const Polygon& shape : it->second)
            shapes.push_back(PlacedShape(shape, gids[i], set->set->tiles, col, row, map));
    }
    std::vector<ComponentDesc> colliders;
    // Merging across the whole layer joins neighbouring tiles, so that colliders follow the outer
    // edges instead of each tile's border.
    for (const Polygon& outline : MergeOutlines(shapes, map.tileWidth, map.tileHeight))
        colliders.push_back(Collider(outline, map));
    return colliders;
}

Value MapTilesets(const TiledMap& map) {
    std::vector<Tileset> sets;
    for (const MapTileset& t : map.tilesets) {
        sets.push_back(t.set->tiles);
        // The first gid belongs to the map, not to the loaded tileset, so it is written into a
        // copy and the tileset in the catalog stays as it was.
        sets.back().firstGid = t.firstGid;
    }
    return TilesetsValue(sets);
}

std::vector<std::uint32_t> ReadGids(JsonFields& f, const TiledMap& map, int width, int height) {
    if (f.Find("encoding") && f.String("encoding") != "csv") f.Fail("encoding", "tile data must be saved as CSV");
    if (f.Find("compression") && !f.String("compression").empty()) f.Fail("compression", "tile data must be saved as CSV");
    const json& data = f.Array("data");
    // Multiplied as long long so the product cannot overflow an int. Colliders relies on this
    // match when it derives column and row from the index.
    if (static_cast<long long>(data.size()) != static_cast<long long>(width) * height)
        f.Fail("data", "holds " + std::to_string(data.size()) + " tiles for a " + std::to_string(width) + "x" +
                           std::to_string(height) + " layer (chunks of infinite maps are not used)");
    std::vector<std::uint32_t> gids;
    gids.reserve(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        const int col = static_cast<int>(i) % width, row = static_cast<int>(i) / width;
        const std::string cell = "tile at column " + std::to_string(col) + ", row " + std::to_string(row);
        if (!data[i].is_number_unsigned() && !(data[i].is_number_integer() && data[i].get<std::int64_t>() >= 0))
            f.Fail("data", cell + " is not a tile id");
        const auto gid = data[i].get<std::uint64_t>();
        // Tested before narrowing to 32 bits; otherwise 4294967297 would pass as gid 1.
        if (gid > 0xFFFFFFFFull) f.Fail("data", cell + " is not a tile id");
        const auto bare = static_cast<std::uint32_t>(gid) & ~kGidFlags;
        // Gid 0 is an empty cell and needs no tileset. The flip bits are masked off for the lookup
        // only and stay in the stored gid.
        if (bare != 0 && !map.TilesetOf(bare))
            f.Fail("data", cell + " has gid " + std::to_string(bare) + ", which no tileset of the map holds");
        gids.push_back(static_cast<std::uint32_t>(gid));
    }
    return gids;
}

}  // namespace

// Starts from opaque white, which also stands when the tint is missing or not a colour. The tint's
// alpha and the layer's opacity multiply: "#80FF0000" at opacity 0.5 gives (1, 0, 0, about 0.25).
Value LayerTint(const json& layer) {
    double r = 1, g = 1, b = 1, a = 1;
    const std::string tint = TiledColor(layer.value("tintcolor", ""));
    if (!tint.empty()) {
        r = HexByte(tint, 1), g = HexByte(tint, 3), b = HexByte(tint, 5);
        if (tint.size() == 9) a = HexByte(tint, 7);
    }
    a *= layer.value("opacity", 1.0);
    return Value{ValueList{Value{r}, Value{g}, Value{b}, Value{a}}};
}

ObjectDesc ReadTileLayer(const json& layer, const TiledMap& map, const Registry& registry, int defaultSortingOrder) {
    const DataPlace place = LayerPlace(map.file, layer.value("name", ""), layer.value("id", 0));
    JsonFields f(layer, place);
    const int width = f.IntIn("width", 0, 1, kMostMapTiles), height = f.IntIn("height", 0, 1, kMostMapTiles);
    const std::vector<std::uint32_t> gids = ReadGids(f, map, width, height);

    ObjectDesc d;
    d.name = f.String("name");
    d.source = map.file;
    d.active = f.Bool("visible", true);
    const double parallaxX = f.Bounded("parallaxx", 1, kMostParallax), parallaxY = f.Bounded("parallaxy", 1, kMostParallax);
    d.position = map.ParallaxPlaced(
        map.ToWorld(f.Bounded("offsetx", 0, map.MostPixels()), f.Bounded("offsety", 0, map.MostPixels())), parallaxX,
        parallaxY);
    ComponentDesc tiles{"TileLayer",
                        {{"width", Value{std::int64_t{width}}},
                         {"height", Value{std::int64_t{height}}},
                         {"gids", GidsValue(gids)},
                         {"tilesets", MapTilesets(map)},
                         {"tint", LayerTint(layer)},
                         {"parallax", Value{ValueList{Value{parallaxX}, Value{parallaxY}}}},
                         {"sortingOrder", Value{std::int64_t{defaultSortingOrder}}}}};
    // The TileLayer has to be the first component, because the sortingOrder property below writes
    // to components[0].
    d.components.push_back(std::move(tiles));

    // A layer named "Ground" collides by default; the "collision" property can switch this either
    // way for any tile layer.
    bool collision = d.name == "Ground";
    std::vector<TiledProperty> overrides;
    for (TiledProperty& p : ReadProperties(layer, place)) {
        if (p.name == "collision") {
            collision = PropertyAs<bool>(p, place, "bool");
        } else if (p.name == "sortingOrder") {
            d.components[0].fields["sortingOrder"] = Value{PropertyAs<std::int64_t>(p, place, "int")};
        } else if (p.name == "tag") {
            d.tag = PropertyAs<std::string>(p, place, "string");
        } else if (IsOverrideKey(p.name)) {
            // Held back until the Body and the colliders exist, so an override such as "Body.type"
            // finds its component wherever it stands in the list.
            overrides.push_back(std::move(p));
        } else {
            Fail(place, p.name,
                 "unknown property (a tile layer takes \"collision\" (bool), \"sortingOrder\" (int), \"tag\" "
                 "(string) and \"Component.field\" overrides)");
        }
    }
    if (collision) {
        // Comes after the property loop, so a tag given to the layer is not replaced.
        if (d.tag == "Untagged") d.tag = "Ground";
        d.components.push_back({"Body", {{"type", Value{std::string("static")}}}});
        for (ComponentDesc& c : Colliders(gids, width, map)) d.components.push_back(std::move(c));
    }
    for (TiledProperty& p : overrides)
        if (auto err = ApplyOverride(d, p.name, std::move(p.value), registry); !err.empty()) Fail(place, p.name, err);
    return d;
}

}  // namespace lumbre::data
