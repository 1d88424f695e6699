#pragma once
// A layer of tiles drawn from tilesets (Tiled's global ids with flip bits), one unit per tile.
// The object's position is the layer's top-left corner.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Assets.hpp"
#include "platform/Component.hpp"
#include "platform/Math.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

struct Tileset {
    std::string image;      // "tilesets/outdoor.png"
    int firstGid = 1;
    int tileWidth = 16, tileHeight = 16;
    int columns = 1, tileCount = 0;
    int margin = 0, spacing = 0;
};

class TileLayer final : public Component {
public:
    int width = 0, height = 0;              // in tiles
    std::vector<std::uint32_t> gids;        // row-major from the top row, 0 = empty, flip bits kept
    std::vector<Tileset> tilesets;          // ordered by firstGid
    Color tint{1, 1, 1, 1};
    Vec2 parallax{1, 1};                    // 1 = moves with the world
    int sortingOrder = 0;

    /// Whether a tile covers the world point (x, y); outside the layer there is none.
    bool HasTileAt(float x, float y) const;

    static void Describe(ClassBuilder<TileLayer>& c);
};

/// A picture that repeats horizontally behind the level and scrolls slower than the camera.
/// The object's position places the picture's pivot when the camera is at the origin.
class BackgroundLayer final : public Component {
public:
    SpriteRef sprite;
    Vec2 parallax{0.2f, 0.1f};   // how fast it scrolls on screen against the world (1 = with the world)
    bool repeatX = true;
    float scale = 1.0f;          // multiplies the picture's size in units
    int sortingOrder = -100;

    static void Describe(ClassBuilder<BackgroundLayer>& c);
};

}  // namespace lumbre
