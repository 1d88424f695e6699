#include "platform/TileLayer.hpp"

#include "platform/Registry.hpp"

namespace lumbre {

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
