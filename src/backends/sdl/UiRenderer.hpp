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
    void Draw(engine::Engine& engine);

private:
    void DrawImage(const Image& image, const engine::UiBox& box);
    void DrawLabel(const Label& label, const engine::UiBox& box);
    void DrawControls(const TouchControls& controls);
    void DrawFocus(const engine::UiBox& box);
    void DrawSprite(const SpriteRef& sprite, const engine::UiBox& box, SDL_Color color);
    void DrawDisc(Vec2 centre, float radius, const SpriteRef& sprite, SDL_Color color);
    void DrawText(const std::string& text, Vec2 centre, int size, SDL_Color color);

    SpriteBatch& batch_;
    TextureCache& textures_;
    TextRenderer& text_;
};

}  // namespace lumbre::sdl
