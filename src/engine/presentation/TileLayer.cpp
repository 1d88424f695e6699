#include "platform/TileLayer.hpp"

#include <cmath>
#include <cstddef>

#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

bool TileLayer::HasTileAt(float x, float y) const {
    const Vec3 corner = gameObject().position();
    const int col = static_cast<int>(std::floor(x - corner.x));
    const int row = static_cast<int>(std::floor(corner.y - y));
    if (col < 0 || row < 0 || col >= width || row >= height) return false;
    const std::size_t i = static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(col);
    return i < gids.size() && gids[i] != 0;  // a flipped tile still has its id bits
}

// The tiles and tilesets come from Tiled maps, which the level loader turns into these fields.
void TileLayer::Describe(ClassBuilder<TileLayer>& c) {
    c.field("width", &TileLayer::width)
        .field("height", &TileLayer::height)
        .field("tint", &TileLayer::tint)
        .field("parallax", &TileLayer::parallax)
        .field("sortingOrder", &TileLayer::sortingOrder);
}

void BackgroundLayer::Describe(ClassBuilder<BackgroundLayer>& c) {
    c.field("sprite", &BackgroundLayer::sprite)
        .field("parallax", &BackgroundLayer::parallax)
        .field("repeatX", &BackgroundLayer::repeatX)
        .field("scale", &BackgroundLayer::scale)
        .field("sortingOrder", &BackgroundLayer::sortingOrder);
}

}  // namespace lumbre
