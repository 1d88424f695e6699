#pragma once
// What the parts of the Tiled level reader share about one map: its file, grid and tilesets.
//
// World units: 1 tile = 1 unit, y up, the map's bottom edge at y = 0. Tile (col, row) covers
// x in [col, col + 1] and y in [height - row - 1, height - row].

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/TiledTileset.hpp"
#include "platform/Math.hpp"

namespace lumbre::data {

constexpr std::uint32_t kFlipHorizontal = 0x80000000u;
constexpr std::uint32_t kFlipVertical = 0x40000000u;
constexpr std::uint32_t kFlipDiagonal = 0x20000000u;
constexpr std::uint32_t kGidFlags = 0xF0000000u;  // the three flips and the hexagonal rotation bit

// Bounds of a map's geometry: a level larger than this is a broken file, not a design.
constexpr int kMostMapTiles = 4096;    // tiles across or down
constexpr double kMostParallax = 100;  // a layer's parallax factor

struct MapTileset {
    int firstGid = 1;
    const TiledTileset* set = nullptr;
};

struct TiledMap {
    std::string file;
    int width = 0, height = 0;          // in tiles
    int tileWidth = 16, tileHeight = 16; // in pixels
    std::vector<MapTileset> tilesets;    // ordered by firstGid
    /// Tiled's parallax origin (map property, in pixels): with the view centred there, every
    /// layer shows at its own place.
    double parallaxOriginX = 0, parallaxOriginY = 0;

    /// The largest coordinate (in pixels) an object or offset may have: the map's size again
    /// beyond each of its edges.
    double MostPixels() const {
        return 2.0 * std::max(static_cast<double>(width) * tileWidth, static_cast<double>(height) * tileHeight);
    }

    /// The tileset holding a gid (flags cleared), or null.
    const MapTileset* TilesetOf(std::uint32_t gid) const {
        const MapTileset* found = nullptr;
        for (const auto& t : tilesets)
            if (static_cast<std::int64_t>(gid) >= t.firstGid) found = &t;
        if (found && static_cast<std::int64_t>(gid) >= found->firstGid + found->set->tiles.tileCount) return nullptr;
        return found;
    }
    /// Where a layer object goes so that it scrolls as Tiled shows it: the engine draws a layer
    /// of parallax factor f at its position plus (1 - f) times the camera's centre.
    Vec3 ParallaxPlaced(Vec3 place, double fx, double fy) const {
        const Vec3 origin = ToWorld(parallaxOriginX, parallaxOriginY);
        return {place.x - static_cast<float>((1 - fx) * origin.x), place.y - static_cast<float>((1 - fy) * origin.y), place.z};
    }
    /// A point in Tiled's pixels (y down from the map's top) in world units.
    Vec3 ToWorld(double x, double y) const {
        return {static_cast<float>(x / tileWidth), static_cast<float>(height - y / tileHeight), 0};
    }
};

}  // namespace lumbre::data
