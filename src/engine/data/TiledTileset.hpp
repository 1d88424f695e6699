#pragma once
// Tiled 1.8 external tilesets (.tsj): one picture cut into tiles, and each solid tile's collision
// shapes from Tiled's collision editor.

#include <map>
#include <string>
#include <vector>

#include "engine/data/AssetFiles.hpp"
#include "engine/data/TileOutline.hpp"
#include "platform/TileLayer.hpp"

namespace lumbre::data {

constexpr int kMostTilePixels = 1024;  // a tile's width or height, in maps and tilesets

struct TiledTileset {
    std::string path;   // "tilesets/suelo.tsj"
    Tileset tiles;      // image and grid; firstGid is set per map
    /// Collision shapes by tile id, in the tile's pixels (x right, y down from its top-left).
    std::map<int, std::vector<Polygon>> shapes;
};

/// Reads a .tsj file; throws DataError naming the file and the tile.
TiledTileset ReadTiledTileset(const AssetFiles& files, const std::string& path);

}  // namespace lumbre::data
