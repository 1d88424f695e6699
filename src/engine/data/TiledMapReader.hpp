#pragma once
// Levels as Tiled 1.8 maps (.tmj: orthogonal, finite, CSV tile data, external .tsj tilesets,
// .tj templates) read into an expanded scene. The conventions are in docs/formats.md.
//
// - Map property `scene` (string or file) names a scene file whose objects (player, level
//   master, save manager, cameras, HUD) come first in the level; map properties named
//   "Object/Path:Component.field" override fields of those objects for this level.
// - Each layer becomes an object named after it, in map order: tile layers (TiledTileLayer.hpp),
//   object layers holding their objects as children (TiledObjectReader.hpp), image layers as a
//   BackgroundLayer showing the single-frame sprite sheet of that picture with the layer's
//   parallax factors (Tiled 1.8 keeps no repeat flag: the BackgroundLayer repeats unless a
//   "BackgroundLayer.repeatX" property says otherwise), groups holding their layers. A hidden
//   layer or object is an inactive object.
// - Without a `sortingOrder` property, a layer draws at its place counted from the first object
//   layer: layers below it get -1, -2, ..., layers above it 1, 2, ...

#include <string>

#include "engine/ObjectDesc.hpp"

namespace lumbre::data {

class AssetCatalog;

class TiledMapReader {
public:
    explicit TiledMapReader(AssetCatalog& catalog) : catalog_(catalog) {}
    /// Throws DataError.
    SceneDesc Read(const std::string& path);

private:
    AssetCatalog& catalog_;
};

}  // namespace lumbre::data
