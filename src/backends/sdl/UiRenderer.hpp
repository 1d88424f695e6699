#pragma once
// Draws the screen-space interface over the world: images (stretched, nine-sliced or tiled, with
// a fill from the left), text labels, buttons in their current look, the touch controls and the
// frame of the keyboard / gamepad focus.

#include "backends/sdl/SpriteBatch.hpp"
#include "backends/sdl/TextRenderer.hpp"
#include "backends/sdl/TextureCache.hpp"
#include "engine/Engine.hpp"
#include "engine/presentation/UiLayout.hpp"
#include "platform/TouchControls.hpp"

namespace lumbre::sdl {

class UiRenderer {
public:
    UiRenderer(SpriteBatch& batch, TextureCache& textures, TextRenderer& text)
        : batch_(batch), textures_(textures), text_(text) {}
    /// Draws in logical pixels onto a target showing `pixelScale` of its pixels per logical pixel;
    /// text is rendered at the target's own resolution so that it stays sharp.
    void Draw(engine::Engine& engine, float pixelScale);

private:
    void DrawImage(const Image& image, const engine::UiBox& box);
    void DrawLabel(const Label& label, const engine::UiBox& box);
    void DrawControls(const TouchControls& controls);
    void DrawFocus(const engine::UiBox& box);
    void DrawSprite(const SpriteRef& sprite, const engine::UiBox& box, SDL_Color color);
    void DrawDisc(Vec2 centre, float radius, const SpriteRef& sprite, SDL_Color color);
    void DrawText(const std::string& text, Vec2 centre, int size, SDL_Color color);
    /// A text's texture at the target's resolution and its size in logical pixels.
    std::pair<const Texture&, Vec2> Text(const std::string& text, int size, bool bold, TextAlign align, float wrapWidth);

    SpriteBatch& batch_;
    TextureCache& textures_;
    TextRenderer& text_;
    float pixelScale_ = 1;
};

}  // namespace lumbre::sdl
