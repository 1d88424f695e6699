/*
 * Reads and writes component fields by name, using the field list in ClassInfo. TileLayer has two
 * more fields, its tile ids and its tilesets, which are handled here by hand in both directions.
 * Functions that can fail return or fill an error text, and an empty returned text means success.
 * FindClass finds the ClassInfo, CheckField tests a name without needing a component, SetField
 * stores a value, and WriteFields turns a component back into a map of values.
 */
#include "engine/data/ComponentFields.hpp"

#include <limits>


namespace lumbre::data {

namespace {

constexpr std::string_view kTileField = "gids";
constexpr std::string_view kTilesetField = "tilesets";

std::string ReadGids(const Value& v, std::vector<std::uint32_t>& out) {
    auto* list = v.as<ValueList>();
    if (!list) return std::string("expected a list of tile ids, got ") + v.kindName();
    // Filled apart from the target, so a bad item leaves the layer's present ids as they were.
    std::vector<std::uint32_t> gids;
    gids.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        auto* n = (*list)[i].as<std::int64_t>();
        // Values arrive as signed 64-bit numbers, so the full unsigned 32-bit range can be checked
        // before the cast: 4294967295 passes, 4294967296 and -1 do not.
        if (!n || *n < 0 || *n > std::numeric_limits<std::uint32_t>::max())
            return "item " + std::to_string(i) + ": expected a tile id from 0 to 4294967295";
        gids.push_back(static_cast<std::uint32_t>(*n));
    }
    out = std::move(gids);
    return {};
}

std::string ReadTilesets(const Value& v, std::vector<Tileset>& out) {
    auto* list = v.as<ValueList>();
    if (!list) return std::string("expected a list of tilesets, got ") + v.kindName();
    // Same order as targets below: the position of a key here picks the member it is written to,
    // so a new key must be added at the same place in both.
    static const char* const kInts[] = {"firstGid", "tileWidth", "tileHeight", "columns", "tileCount", "margin", "spacing"};
    std::vector<Tileset> sets;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string item = "item " + std::to_string(i) + ": ";
        auto* map = (*list)[i].as<ValueMap>();
        if (!map) return item + "expected a map";
        // Keys missing from the map leave the members as Tileset initializes them.
        Tileset t;
        int* targets[] = {&t.firstGid, &t.tileWidth, &t.tileHeight, &t.columns, &t.tileCount, &t.margin, &t.spacing};
        for (const auto& [key, value] : *map) {
            if (key == "image") {
                if (!value.as<std::string>()) return item + "image: expected text";
                t.image = *value.as<std::string>();
                continue;
            }
            std::size_t k = 0;
            while (k < std::size(kInts) && key != kInts[k]) ++k;
            // The search ran off the end of kInts, so the key is neither "image" nor one of the
            // whole-number keys.
            if (k == std::size(kInts)) return item + "unknown key \"" + key + "\"";
            auto* n = value.as<std::int64_t>();
            if (!n || *n < 0 || *n > std::numeric_limits<int>::max()) return item + key + ": expected a whole number";
            *targets[k] = static_cast<int>(*n);
        }
        sets.push_back(std::move(t));
    }
    out = std::move(sets);
    return {};
}

bool IsTileLayerField(const ClassInfo& info, std::string_view field) {
    // Matches the exact class only. SetField and WriteFields cast to TileLayer on the strength of
    // this type test, so the info passed to them must be that of the component.
    return info.type == typeid(TileLayer) && (field == kTileField || field == kTilesetField);
}

}  // namespace

std::string CheckField(const ClassInfo& info, std::string_view field) {
    if (info.field(field) || IsTileLayerField(info, field)) return {};
    // Lists the known names to help with typing errors, as in "unknown field of Door (it has:
    // speed, locked)". The two extra TileLayer fields are not in info.fields and so are not
    // listed.
    std::string known;
    for (const auto& f : info.fields) known += (known.empty() ? "" : ", ") + f.name;
    return "unknown field of " + info.name + (known.empty() ? " (it has none)" : " (it has: " + known + ")");
}

std::string SetField(const ClassInfo& info, Component& component, const std::string& field, const Value& value,
                     LoadContext& context) {
    // A field declared in the ClassInfo comes first; the tile data is tried only when no such
    // field exists.
    if (const FieldInfo* f = info.field(field)) return f->read(component, value, context);
    if (IsTileLayerField(info, field)) {
        auto& layer = static_cast<TileLayer&>(component);
        return field == kTileField ? ReadGids(value, layer.gids) : ReadTilesets(value, layer.tilesets);
    }
    // Neither lookup matched, so CheckField is sure to return its unknown-field message here.
    return CheckField(info, field);
}

Value GidsValue(const std::vector<std::uint32_t>& gids) {
    ValueList out;
    out.reserve(gids.size());
    // Widened to the signed 64-bit type that ReadGids expects, which holds each 32-bit id without
    // loss.
    for (std::uint32_t g : gids) out.emplace_back().v = std::int64_t{g};
    return Value{std::move(out)};
}

// Writes the same keys that ReadTilesets accepts, so the result can be read back; a key renamed in
// one has to be renamed in the other.
Value TilesetsValue(const std::vector<Tileset>& tilesets) {
    ValueList out;
    for (const Tileset& t : tilesets)
        out.push_back(Value{ValueMap{{"image", Value{t.image}},
                                     {"firstGid", Value{std::int64_t{t.firstGid}}},
                                     {"tileWidth", Value{std::int64_t{t.tileWidth}}},
                                     {"tileHeight", Value{std::int64_t{t.tileHeight}}},
                                     {"columns", Value{std::int64_t{t.columns}}},
                                     {"tileCount", Value{std::int64_t{t.tileCount}}},
                                     {"margin", Value{std::int64_t{t.margin}}},
                                     {"spacing", Value{std::int64_t{t.spacing}}}}});
    return Value{std::move(out)};
}

ValueMap WriteFields(const ClassInfo& info, const Component& component) {
    ValueMap out;
    for (const FieldInfo& f : info.fields) out.emplace(f.name, f.write(component));
    if (info.type == typeid(TileLayer)) {
        const auto& layer = static_cast<const TileLayer&>(component);
        out.emplace(std::string(kTileField), GidsValue(layer.gids));
        out.emplace(std::string(kTilesetField), TilesetsValue(layer.tilesets));
    }
    return out;
}

// Returns null with a message for an unknown name, and also for a registered class that has no
// create function. On success error is left untouched, so callers should test the pointer.
const ClassInfo* FindClass(const Registry& registry, std::string_view name, std::string& error) {
    const ClassInfo* info = registry.Find(name);
    if (!info)
        error = "unknown component \"" + std::string(name) + "\"";
    else if (!info->create)
        error = "component \"" + std::string(name) + "\" cannot be created from data", info = nullptr;
    return info;
}

}  // namespace lumbre::data
