/*
 * Turns one entry of an object layer into an ObjectDesc. Read first lays the entry over its Tiled
 * template, if it names one, then checks the gid, works out the centre and starts from a copy of
 * the catalog template named by the type. Placement comes next and custom properties last, so that
 * overrides win over both. Parsed Tiled templates and the tilesets they bring along are cached by
 * path for the life of the reader, which hands out references and pointers into those caches.
 */
#include "engine/data/TiledObjectReader.hpp"

#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/data/AssetCatalog.hpp"
#include "engine/data/JsonFields.hpp"
#include "engine/data/JsonValue.hpp"
#include "engine/data/Overrides.hpp"
#include "engine/data/TiledProperties.hpp"

namespace lumbre::data {

using nlohmann::json;

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;

/// Properties of `over` replace those of `base` with the same name; the rest are kept.
json MergeProperties(const json& base, const json& over) {
    // The base order is kept and new names go to the end: base {speed, tag} with over {tag,
    // trigger} gives speed, the new tag, trigger.
    json out = base.is_array() ? base : json::array();
    for (const json& p : over) {
        bool replaced = false;
        for (json& q : out)
            if (q.value("name", "") == p.value("name", "")) q = p, replaced = true;
        if (!replaced) out.push_back(p);
    }
    return out;
}

// "type" wins over "class" when both are filled; an empty result means the object has no catalog
// template.
std::string TypeOf(const json& object) {
    const std::string type = object.value("type", "");
    return type.empty() ? object.value("class", "") : type;
}

}  // namespace

// The file is parsed before anything is stored, so a failed read leaves no entry behind. The
// returned reference stays valid as long as the reader, since entries are never removed.
const json& TiledObjectReader::LoadTiledTemplate(const std::string& path) {
    auto it = tiledTemplates_.find(path);
    if (it == tiledTemplates_.end())
        it = tiledTemplates_.emplace(path, std::make_shared<const json>(ParseJson(path, catalog_.files().Read(path))))
                 .first;
    return *it->second;
}

json TiledObjectReader::Merged(const json& object, const DataPlace& place, const MapTileset*& tileset) {
    // Null tells Gid to look the tile up in the map's own tilesets.
    tileset = nullptr;
    const std::string tj = object.value("template", "");
    if (tj.empty()) return object;
    const std::string path = AssetFiles::Resolve(map_.file, tj);
    const json* loaded = nullptr;
    try {
        loaded = &LoadTiledTemplate(path);
    } catch (const DataError& e) {
        Fail(place, "template", e.what());
    }
    JsonFields t(*loaded, FilePlace(path));
    const json& base = t.Object("object");
    json merged = base;
    // Keys of the placed object replace those of the template one by one, whereas the property
    // lists are merged by name below; copying the list as a key would drop the template's other
    // properties.
    for (const auto& [key, value] : object.items())
        if (key != "template" && key != "properties") merged[key] = value;
    if (object.contains("properties") || base.contains("properties"))
        merged["properties"] = MergeProperties(base.value("properties", json::array()), object.value("properties", json::array()));
    // An object that carries its own gid counts in the map's tilesets, even if the template has a
    // gid as well.
    if (base.contains("gid") && !object.contains("gid")) {
        // The template's gid counts in the template's own tileset.
        JsonFields ts(t.Object("tileset"), FilePlace(path), "tileset.");
        // The tileset path is relative to the template file, while the template path above is
        // relative to the map.
        const std::string source = AssetFiles::Resolve(path, ts.String("source"));
        auto entry = templateTilesets_.find(path);
        if (entry == templateTilesets_.end()) {
            try {
                entry = templateTilesets_.emplace(path, MapTileset{ts.Int("firstgid", 1), &catalog_.LoadTileset(source)}).first;
            } catch (const DataError& e) {
                Fail(place, "template", e.what());
            }
        }
        // Adding to a std::map does not move its entries, so this pointer survives later additions
        // to the cache.
        tileset = &entry->second;
    }
    return merged;
}

/// The object's gid with its flip bits (0 for no tile), checked against the tileset it counts in.
std::uint32_t TiledObjectReader::Gid(JsonFields& f, const MapTileset* templateTileset) const {
    const double number = f.Number("gid", 0);
    // The number is read as a double because flip bits can push a gid beyond a signed 32-bit int,
    // and a double holds each 32-bit value exactly. The range is tested before the cast, and the
    // round trip rejects fractions: 5.5 comes back as 5.
    if (number < 0 || number > 0xFFFFFFFFu || number != static_cast<double>(static_cast<std::uint32_t>(number)))
        f.Fail("gid", "expected a tile id");
    const auto gid = static_cast<std::uint32_t>(number);
    const std::uint32_t bare = gid & ~kGidFlags;
    if (gid == 0) return 0;
    const MapTileset* set = templateTileset ? templateTileset : map_.TilesetOf(bare);
    // A tileset with firstGid 41 and 40 tiles accepts 41 to 80. The lookup uses the bare number,
    // but the returned gid keeps its flip bits, which Read needs for the scale.
    if (!set || bare < static_cast<std::uint32_t>(set->firstGid) ||
        bare >= static_cast<std::uint32_t>(set->firstGid + set->set->tiles.tileCount))
        f.Fail("gid", "gid " + std::to_string(bare) + " lies outside every tileset of the map");
    return gid;
}

ObjectDesc TiledObjectReader::Read(const json& raw) {
    const int id = raw.value("id", 0);
    const DataPlace rawPlace = ObjectPlace(map_.file, raw.value("name", ""), id);
    if (id <= 0) Fail(rawPlace, "id", "every object needs an id above 0");
    const MapTileset* templateTileset = nullptr;
    const json object = Merged(raw, rawPlace, templateTileset);
    // The place is built anew because the name may have come from the template; the id is still
    // the placed object's own.
    JsonFields f(object, ObjectPlace(map_.file, object.value("name", ""), id));
    for (const char* shape : {"ellipse", "polygon", "polyline", "text"})
        if (f.Find(shape)) f.Fail(shape, std::string(shape) + " objects are not used; use points, rectangles or tiles");
    const std::uint32_t gid = Gid(f, templateTileset);
    const bool point = f.Bool("point", false);
    const double most = map_.MostPixels();
    const double x = f.Bounded("x", 0, most), y = f.Bounded("y", 0, most);
    const double w = f.Bounded("width", 0, most), h = f.Bounded("height", 0, most);
    const double turn = f.Number("rotation", 0);

    // The centre of what Tiled shows, turned about the object's anchor as Tiled turns it.
    double ox = 0, oy = 0;
    if (gid != 0)
        ox = w / 2, oy = -h / 2;  // tile objects hang from their bottom-left corner
    else if (!point)
        ox = w / 2, oy = h / 2;   // rectangles from their top-left corner
    // Turns the offset from anchor to centre, clockwise with y pointing down. A 32x16 rectangle at
    // (32, 48) turned by 90 has the offset (16, 8), which becomes (-8, 16), so its centre is at
    // (24, 64).
    const double c = std::cos(turn * kDegToRad), s = std::sin(turn * kDegToRad);

    ObjectDesc d;
    if (const std::string type = TypeOf(object); !type.empty()) {
        try {
            d = *catalog_.LoadTemplate(type);
        } catch (const DataError& e) {
            f.Fail(object.value("type", "").empty() ? "class" : "type", e.what());
        }
        // An unnamed object keeps the name its catalog template gives it.
        if (const std::string name = f.String("name"); !name.empty()) d.name = name;
    } else {
        d.name = f.String("name");
    }
    d.source = map_.file;
    d.id = id;
    // The position replaces the template's, while the rotation is added to it and a flip negates
    // its scale: a template already mirrored with scale -1 goes back to 1.
    d.position = map_.ToWorld(x + ox * c - oy * s, y + ox * s + oy * c);
    d.rotation -= static_cast<float>(turn);  // Tiled turns clockwise on a y-down screen
    if (gid & kFlipHorizontal) d.scale.x = -d.scale.x;
    if (gid & kFlipVertical) d.scale.y = -d.scale.y;
    // Hiding switches the object off, but a visible object does not switch on a template that is
    // inactive by itself.
    if (!f.Bool("visible", true)) d.active = false;
    // Tile objects, points and rectangles without an area cannot become triggers.
    ApplyProperties(d, object, f.place(), !point && gid == 0 && w > 0 && h > 0);
    return d;
}

void TiledObjectReader::ApplyProperties(ObjectDesc& d, const json& object, const DataPlace& place, bool rectangle) {
    bool trigger = false;
    for (TiledProperty& p : ReadProperties(object, place)) {
        if (p.name == "tag") {
            d.tag = PropertyAs<std::string>(p, place, "string");
        } else if (p.name == "trigger") {
            trigger = PropertyAs<bool>(p, place, "bool");
        } else if (IsOverrideKey(p.name)) {
            if (auto err = ApplyOverride(d, p.name, std::move(p.value), catalog_.registry()); !err.empty())
                Fail(place, p.name, err);
        } else {
            Fail(place, p.name,
                 "unknown property (an object takes \"tag\" (string), \"trigger\" (bool) and "
                 "\"Component.field\" overrides)");
        }
    }
    // Handled after the loop, so the area's size wins over a "BoxCollider.size" override on the
    // same object, wherever that stands in the list.
    if (!trigger) return;
    if (!rectangle) Fail(place, "trigger", "only a rectangle object can be a trigger area");
    const double w = object.value("width", 0.0), h = object.value("height", 0.0);
    // Pixels to tile units: a 32x16 area on 16 pixel tiles gives the size (2, 1).
    const Value size{ValueList{Value{w / map_.tileWidth}, Value{h / map_.tileHeight}}};
    for (auto [key, value] : {std::pair{"BoxCollider.size", size}, std::pair{"BoxCollider.isTrigger", Value{true}}})
        if (auto err = ApplyOverride(d, key, value, catalog_.registry()); !err.empty()) Fail(place, "trigger", err);
}

}  // namespace lumbre::data
