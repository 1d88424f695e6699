#pragma once
// Draws the world as the camera sees it: background layers, tile layers, sprites, particles and
// lights, sorted by sorting layer, then sorting order, then scene order. The world is drawn at the
// art's own resolution, one frame pixel for kPixelScale logical pixels: the view's 180 pixel rows
// show 2 × orthographicSize units, with one spare column on each side for smooth side scrolling.

#include <cstdint>
#include <vector>

#include "backends/sdl/SpriteBatch.hpp"
#include "backends/sdl/TextureCache.hpp"
#include "engine/Engine.hpp"
#include "engine/presentation/CameraDirector.hpp"
#include "engine/presentation/UiLayout.hpp"

namespace lumbre::sdl {

class WorldRenderer {
public:
    static constexpr int kPixelScale = 4;  // logical pixels per frame pixel
    static constexpr int kViewWidth = engine::kLogicalWidth / kPixelScale;
    static constexpr int kViewHeight = engine::kLogicalHeight / kPixelScale;
    static constexpr int kMarginPixels = 1;
    static constexpr int kFrameWidth = kViewWidth + 2 * kMarginPixels;
    static constexpr int kFrameHeight = kViewHeight;

    WorldRenderer(SpriteBatch& batch, TextureCache& textures) : batch_(batch), textures_(textures) {}
    /// Draws into the current render target, a frame of kFrameWidth × kFrameHeight pixels; without
    /// `smoothScroll` the camera keeps to whole frame pixels (subPixel() is 0).
    void Draw(engine::Engine& engine, const engine::View& view, bool smoothScroll = true);
    /// How far the last frame must move left, in frame pixels within [0, 1), to show the camera
    /// where it really is.
    float subPixel() const { return subPixel_; }

private:
    enum class Kind { Sprite, Particles, Light, Tiles, Background };
    struct Item {
        int layer = 0, order = 0;
        std::size_t sequence = 0;  // scene order
        Kind kind = Kind::Sprite;
        Component* component = nullptr;
        /// Reads the component's sorting layer and order.
        void Refresh();
        bool operator<(const Item& other) const {
            if (layer != other.layer) return layer < other.layer;
            if (order != other.order) return order < other.order;
            return sequence < other.sequence;
        }
    };
    /// The drawables in drawing order; the list of them is kept until the engine's tree changes.
    void Collect(engine::Engine& engine);
    void Gather(engine::Engine& engine);
    void DrawItem(const Item& item);

    SpriteBatch& batch_;
    TextureCache& textures_;
    std::vector<Item> items_;
    std::uint64_t collectedAt_ = 0;  // the engine's tree-change count when items_ was gathered
    engine::View view_;
    float pixelsPerUnit_ = 16;  // frame pixels per world unit
    float subPixel_ = 0;
};

}  // namespace lumbre::sdl
