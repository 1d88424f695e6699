#pragma once
// Draws the world as the camera sees it: background layers, tile layers, sprites, particles and
// lights, sorted by sorting layer, then sorting order, then scene order. The world is drawn at the
// art's own resolution, one frame pixel for kPixelScale logical pixels: the view's 180 pixel rows
// show 2 × orthographicSize units, with one spare column on each side for smooth side scrolling.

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
    /// Draws into the current render target, a frame of kFrameWidth × kFrameHeight pixels.
    void Draw(engine::Engine& engine, const engine::View& view);
    /// How far the last frame must move left, in frame pixels within [0, 1), to show the camera
    /// where it really is.
    float subPixel() const { return subPixel_; }

private:
    struct Item {
        int layer = 0, order = 0;
        std::size_t sequence = 0;
        Component* component = nullptr;
    };
    void Collect(engine::Engine& engine);
    void DrawItem(Component& c);

    SpriteBatch& batch_;
    TextureCache& textures_;
    std::vector<Item> items_;
    engine::View view_;
    float pixelsPerUnit_ = 16;  // frame pixels per world unit
    float subPixel_ = 0;
};

}  // namespace lumbre::sdl
