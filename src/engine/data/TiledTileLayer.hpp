#pragma once
// A Tiled tile layer as an object with a TileLayer component, placed at the layer's top-left
// corner. Layer properties: `collision` (bool; a layer named "Ground" collides unless it says
// false) gives the object the tag "Ground", a static Body and one EdgeChainCollider per merged
// outline of its tiles' collision shapes; `sortingOrder` (int); `tag` (string); and
// "Component.field" overrides. Tiled's opacity, tint colour and parallax factors are kept.

#include <nlohmann/json_fwd.hpp>

#include "engine/ObjectDesc.hpp"
#include "engine/data/TiledMap.hpp"

namespace lumbre {
class Registry;
}

namespace lumbre::data {

/// Throws DataError (a gid that no tileset holds, data that is not CSV, ...).
ObjectDesc ReadTileLayer(const nlohmann::json& layer, const TiledMap& map, const Registry& registry,
                         int defaultSortingOrder);

/// Tiled's opacity and tint colour as our tint [r, g, b, a].
Value LayerTint(const nlohmann::json& layer);

}  // namespace lumbre::data
