#pragma once
// The objects of a Tiled object layer. An object's `type` (or `class`) names a template
// ("prefabs/coin" = prefabs/coin.json) that is placed there; without one it is an empty marker
// ("PuntoInicio", "CheckPoint", way-points). Its position is the centre of what Tiled shows (a
// point is itself; tile objects are anchored at their bottom-left corner), its rotation Tiled's
// turned to ours. Custom properties: `tag` (text), `trigger` (bool: a rectangle becomes a trigger
// BoxCollider of its size) and "Component.field" / "Child/Path:Component.field" overrides.
// Objects made from a Tiled template (.tj) take the template's keys and properties first.

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/ObjectDesc.hpp"
#include "engine/data/DataError.hpp"
#include "engine/data/TiledMap.hpp"

namespace lumbre::data {

class AssetCatalog;
class JsonFields;

class TiledObjectReader {
public:
    TiledObjectReader(AssetCatalog& catalog, const TiledMap& map) : catalog_(catalog), map_(map) {}

    /// One object, placed relative to its layer; throws DataError.
    ObjectDesc Read(const nlohmann::json& object);

private:
    /// The object's keys over its Tiled template's, if it has one; `tileset` is the tileset its
    /// gid belongs to (the template's own when the gid comes from the template).
    nlohmann::json Merged(const nlohmann::json& object, const DataPlace& place, const MapTileset*& tileset);
    const nlohmann::json& LoadTiledTemplate(const std::string& path);
    std::uint32_t Gid(JsonFields& f, const MapTileset* templateTileset) const;
    void ApplyProperties(ObjectDesc& d, const nlohmann::json& object, const DataPlace& place, bool rectangle);

    AssetCatalog& catalog_;
    const TiledMap& map_;
    std::map<std::string, std::shared_ptr<const nlohmann::json>> tiledTemplates_;
    std::map<std::string, MapTileset> templateTilesets_;
};

}  // namespace lumbre::data
