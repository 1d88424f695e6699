/*
 * Turns a map file into one expanded scene. TiledMapReader::Read first fills a TiledMap with the
 * grid sizes and tilesets, then puts the objects of the common scene into the list, and only then
 * reads the layers. The layer and object readers keep references to that TiledMap, so it has to be
 * complete before they start and outlive them. Default sorting orders come from two walks over the
 * layer tree, a count and then the read itself, which must meet the drawn layers in the same
 * sequence.
 */
#include "engine/data/TiledMapReader.hpp"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/data/AssetCatalog.hpp"
#include "engine/data/JsonFields.hpp"
#include "engine/data/JsonValue.hpp"
#include "engine/data/Overrides.hpp"
#include "engine/data/TiledObjectReader.hpp"
#include "engine/data/TiledProperties.hpp"
#include "engine/data/TiledTileLayer.hpp"

namespace lumbre::data {

using nlohmann::json;

namespace {

// A group takes no draw position of its own; the layers inside it do. A layer of unknown type
// counts as drawn here and is rejected later by LayerReader::Read.
bool IsDrawnLayer(const json& layer) { return layer.value("type", "") != "group"; }

/// Draw positions of the map's layers (groups flattened) and of its first object layer.
void CountLayers(const json& layers, int& drawn, int& firstObjects) {
    for (const json& layer : layers) {
        if (!IsDrawnLayer(layer)) {
            CountLayers(layer.value("layers", json::array()), drawn, firstObjects);
            continue;
        }
        // The caller starts firstObjects at -1, so the first object layer sets it and later ones
        // leave it alone. For a tile layer, a group holding a tile layer and an object layer, then
        // an image layer, firstObjects becomes 2 and drawn ends at 4.
        if (layer.value("type", "") == "objectgroup" && firstObjects < 0) firstObjects = drawn;
        ++drawn;
    }
}

// One instance serves the whole map: the draw counter and the ids already seen carry over from
// layer to layer and into groups. Layers therefore have to be read once each, in map order.
class LayerReader {
public:
    LayerReader(AssetCatalog& catalog, const TiledMap& map, int firstObjectLayer)
        : catalog_(catalog), map_(map), objects_(catalog, map), firstObjects_(firstObjectLayer) {}

    ObjectDesc Read(const json& layer) {
        const DataPlace place = LayerPlace(map_.file, layer.value("name", ""), layer.value("id", 0));
        const std::string type = layer.value("type", "");
        // Tile layers leave here because ReadTileLayer applies the layer's properties itself, with
        // a wider set of names than ApplyProperties below accepts.
        if (type == "tilelayer") return ReadTileLayer(layer, map_, catalog_.registry(), NextSortingOrder());
        JsonFields f(layer, place);
        ObjectDesc d;
        d.name = f.String("name");
        d.source = map_.file;
        d.active = f.Bool("visible", true);
        const double ox = f.Bounded("offsetx", 0, map_.MostPixels()), oy = f.Bounded("offsety", 0, map_.MostPixels());
        // Pixels become tile units and y turns upward: with 16 pixel tiles an offset of (32, 16)
        // gives (2, -1).
        d.position = {static_cast<float>(ox / map_.tileWidth), static_cast<float>(-oy / map_.tileHeight), 0};
        if (type == "objectgroup") {
            // The object layer uses up its draw position although nothing stores the number;
            // without this call the layers above it would no longer match the count made by
            // CountLayers.
            NextSortingOrder();
            for (const json& object : f.Array("objects")) d.children.push_back(ReadObject(object));
        } else if (type == "imagelayer") {
            // Background overwrites d.position, since a picture is placed by its pivot and its
            // parallax, not by the bare offset.
            d.components.push_back(Background(f, ox, oy, d.position));
        } else if (type == "group") {
            if (f.Number("parallaxx", 1) != 1 || f.Number("parallaxy", 1) != 1)
                f.Fail("parallaxx", "give the parallax factors to the group's layers, not to the group");
            // Recursion keeps using the same drawn_ counter, so layers in a group are numbered as
            // if they stood directly in the map.
            for (const json& child : f.Array("layers")) d.children.push_back(Read(child));
        } else {
            f.Fail("type", "unknown layer type \"" + type + "\"");
        }
        // Runs last so that properties can override fields of the component built above.
        ApplyProperties(d, layer, place);
        return d;
    }

private:
    // Has to be called exactly once for each layer that IsDrawnLayer accepts, even if a property
    // replaces the number afterwards. With the first object layer at position 2, successive calls
    // return -2, -1, 0, 1.
    int NextSortingOrder() {
        const int order = drawn_ - firstObjects_;
        ++drawn_;
        return order;
    }

    ObjectDesc ReadObject(const json& object) {
        ObjectDesc d = objects_.Read(object);
        // Ids must be unique across all layers of the map, because object properties refer to
        // their target by id alone. On a duplicate, emplace keeps the first entry, which supplies
        // the other object's name for the message.
        auto [it, fresh] = ids_.emplace(d.id, d.name);
        if (!fresh)
            Fail(ObjectPlace(map_.file, d.name, d.id), "id",
                 "id " + std::to_string(d.id) + " is also the id of object \"" + it->second + "\"");
        return d;
    }

    /// The picture's sheet, with the object placed at its pivot where Tiled draws the picture:
    /// its top-left corner at the layer's offset.
    ComponentDesc Background(JsonFields& f, double offsetX, double offsetY, Vec3& position) {
        const std::string image = AssetFiles::Resolve(map_.file, f.String("image"));
        // The length test comes first so that size() - 4 cannot wrap around on a shorter path.
        // Dropping the ending gives the sheet's name: "bg/sky.png" becomes "bg/sky".
        if (image.size() < 4 || image.compare(image.size() - 4, 4, ".png") != 0)
            f.Fail("image", "an image layer shows a PNG picture that has a sprite sheet beside it");
        const std::string sheet = image.substr(0, image.size() - 4);
        std::string error;
        const SpriteRef picture = catalog_.Sprite(sheet, error);
        if (!picture) f.Fail("image", error);
        const float w = static_cast<float>(picture->w) / picture->pixelsPerUnit;
        const float h = static_cast<float>(picture->h) / picture->pixelsPerUnit;
        const double parallaxX = f.Bounded("parallaxx", 1, kMostParallax), parallaxY = f.Bounded("parallaxy", 1, kMostParallax);
        // The pivot is a fraction of the picture, with y counted from its bottom edge. A 320x160
        // picture at 16 pixels per unit is 20x10 units, so a pivot of (0.5, 0.25) lies 10 right of
        // and 7.5 below the top-left corner.
        const Vec3 pivot = map_.ToWorld(offsetX, offsetY) + Vec3{picture->pivot.x * w, -(1 - picture->pivot.y) * h, 0};
        position = map_.ParallaxPlaced(pivot, parallaxX, parallaxY);
        return {"BackgroundLayer",
                {{"sprite", Value{sheet}},
                 {"parallax", Value{ValueList{Value{parallaxX}, Value{parallaxY}}}},
                 {"sortingOrder", Value{std::int64_t{NextSortingOrder()}}}}};
    }

    void ApplyProperties(ObjectDesc& d, const json& layer, const DataPlace& place) {
        for (TiledProperty& p : ReadProperties(layer, place)) {
            if (p.name == "tag") {
                // When a layer reaches this point, only an image layer has a component, so
                // components[0] is its BackgroundLayer. On object layers and groups the name falls
                // through to the branches below.
                d.tag = PropertyAs<std::string>(p, place, "string");
            } else if (p.name == "sortingOrder" && !d.components.empty()) {
                d.components[0].fields["sortingOrder"] = Value{PropertyAs<std::int64_t>(p, place, "int")};
            } else if (IsOverrideKey(p.name)) {
                if (auto err = ApplyOverride(d, p.name, std::move(p.value), catalog_.registry()); !err.empty())
                    Fail(place, p.name, err);
            } else {
                Fail(place, p.name, "unknown property (a layer takes \"tag\", \"sortingOrder\" on image layers, and "
                                    "\"Component.field\" overrides)");
            }
        }
    }

    AssetCatalog& catalog_;
    const TiledMap& map_;
    TiledObjectReader objects_;
    int firstObjects_;
    int drawn_ = 0;
    std::map<int, std::string> ids_;
};

/// The common scene's objects, with this level's overrides ("Object/Path:Component.field").
std::vector<ObjectDesc> CommonObjects(AssetCatalog& catalog, const std::string& file,
                                      std::vector<TiledProperty>& properties) {
    std::string scene;
    // The scene is looked up in a pass of its own, so overrides may stand before the "scene"
    // property in the list.
    for (const TiledProperty& p : properties)
        if (p.name == "scene") scene = PropertyAs<std::string>(p, FilePlace(file), "string or file");
    std::vector<ObjectDesc> objects;
    if (!scene.empty()) {
        try {
            objects = catalog.LoadScene(scene).objects;
        } catch (const DataError& e) {
            Fail(FilePlace(file), "scene", e.what());
        }
    }
    // Without a scene the object list is empty, and any override fails for want of its target.
    for (TiledProperty& p : properties) {
        if (p.name == "scene") continue;
        const auto colon = p.name.rfind(':');
        if (colon == std::string::npos)
            Fail(FilePlace(file), p.name,
                 "unknown map property (a map takes \"scene\" and \"Object/Path:Component.field\" overrides)");
        const std::string path = p.name.substr(0, colon);
        const std::string top = path.substr(0, path.find('/'));
        // The first path step picks the object and the rest stays in the override key.
        // "HUD/Score:Text.size" gives top "HUD" and key "Score:Text.size"; "Player:Body.mass"
        // gives an empty rest and key "Body.mass".
        const std::string rest = path.size() > top.size() ? path.substr(top.size() + 1) + ":" : std::string();
        auto target = std::find_if(objects.begin(), objects.end(), [&](const ObjectDesc& o) { return o.name == top; });
        if (target == objects.end())
            Fail(FilePlace(file), p.name, "the map's scene \"" + scene + "\" has no object \"" + top + "\"");
        if (auto err = ApplyOverride(*target, rest + p.name.substr(colon + 1), std::move(p.value), catalog.registry());
            !err.empty())
            Fail(FilePlace(file), p.name, err);
    }
    return objects;
}

}  // namespace

SceneDesc TiledMapReader::Read(const std::string& path) {
    const json root = ParseJson(path, catalog_.files().Read(path));
    JsonFields top(root, FilePlace(path));
    if (top.String("orientation") != "orthogonal") top.Fail("orientation", "levels are orthogonal maps");
    if (top.Bool("infinite", false)) top.Fail("infinite", "levels are finite maps");
    TiledMap map;
    map.file = path;
    map.width = top.IntIn("width", 0, 1, kMostMapTiles);
    map.height = top.IntIn("height", 0, 1, kMostMapTiles);
    map.tileWidth = top.IntIn("tilewidth", 0, 1, kMostTilePixels);
    map.tileHeight = top.IntIn("tileheight", 0, 1, kMostTilePixels);
    // The map and tile sizes are filled in before MostPixels is asked for a bound.
    map.parallaxOriginX = top.Bounded("parallaxoriginx", 0, map.MostPixels());
    map.parallaxOriginY = top.Bounded("parallaxoriginy", 0, map.MostPixels());

    const json& tilesets = top.Array("tilesets");
    for (std::size_t i = 0; i < tilesets.size(); ++i) {
        JsonFields t(tilesets[i], FilePlace(path), "tilesets[" + std::to_string(i) + "].");
        const std::string source = t.String("source");
        if (source.empty()) t.Fail("source", "tilesets are kept in their own .tsj file, not embedded in the map");
        const std::string tsj = AssetFiles::Resolve(path, source);
        try {
            // Only the address of the loaded tileset is kept, so the catalog's tileset has to stay
            // in place while the layers are read. A load failure is reported again at this entry's
            // "source" key, which tells the user which reference in the map is at fault.
            map.tilesets.push_back({t.Int("firstgid", 1), &catalog_.LoadTileset(tsj)});
        } catch (const DataError& e) {
            t.Fail("source", e.what());
        }
    }
    // Puts the tilesets in ascending gid order, whatever order the map lists them in.
    std::sort(map.tilesets.begin(), map.tilesets.end(),
              [](const MapTileset& a, const MapTileset& b) { return a.firstGid < b.firstGid; });

    std::vector<TiledProperty> properties = ReadProperties(root, FilePlace(path));
    SceneDesc scene;
    scene.name = std::filesystem::path(path).stem().string();
    scene.source = path;
    scene.objects = CommonObjects(catalog_, path, properties);

    const json& layers = top.Array("layers");
    int drawn = 0, firstObjects = -1;
    CountLayers(layers, drawn, firstObjects);
    // Without an object layer the whole count serves as the reference point, so all layers get
    // negative default orders: three layers get -3, -2 and -1.
    LayerReader reader(catalog_, map, firstObjects < 0 ? drawn : firstObjects);
    for (const json& layer : layers) scene.objects.push_back(reader.Read(layer));
    return scene;
}

}  // namespace lumbre::data
