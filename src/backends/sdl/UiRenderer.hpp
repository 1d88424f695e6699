#pragma once
// Draws the screen-space interface over the world: images (stretched, nine-sliced or tiled, with
// a fill from the left), text labels, buttons in their current look, the touch controls and the
// frame of the keyboard / gamepad focus.

#include <span>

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
    /// Draws elements laid out in logical pixels onto a target showing `pixelScale` of its pixels
    /// per logical pixel; text is rendered at the target's own resolution so that it stays sharp.
    /// `placeScale` turns logical pixels into the target's coordinates (1 where SDL scales them).
    void Draw(std::span<const engine::UiElement> elements, float pixelScale, float placeScale = 1);
    /// Where the interface begins with full-screen pictures (plain pictures stretched over boxes
    /// on the art's pixel grid, before any text or control, together covering at least two
    /// screens), moves them and every later opaque picture on the grid that no remaining element
    /// drawn before it overlaps to the front, in their order, and returns how many they are: drawn
    /// first at the art's resolution (placeScale 1 / the art's scale), they look the same.
    static std::size_t SplitBackdrop(std::vector<engine::UiElement>& elements, float artScale);

private:
    void DrawImage(const Image& image, const engine::UiBox& box);
    void DrawLabel(const Label& label, const engine::UiBox& box);
    /// A label being typed: its text within the lines of its `layoutText`.
    void DrawTypedLabel(const Label& label, const engine::UiBox& box);
    /// A text's texture at the target's resolution, its size in logical pixels and the width of
    /// the dark rim around its letters (logical pixels on every side, counted in the size).
    struct PlacedText {
        const Texture& tex;
        Vec2 size;
        float rim = 0;
        Vec2 letters() const { return {size.x - 2 * rim, size.y - 2 * rim}; }
    };
    /// A label's text with its letters' top-left at `at` (logical pixels), with its shadow.
    void DrawLabelText(const Label& label, const PlacedText& text, Vec2 at);
    /// Where a line `width` wide starts in `box` for an alignment.
    static float AlignedX(TextAlign align, const engine::UiBox& box, float width);
    void DrawControls(const TouchControls& controls);
    void DrawFocus(const engine::UiBox& logicalBox);
    void DrawSprite(const SpriteRef& sprite, const engine::UiBox& box, SDL_Color color);
    void DrawDisc(Vec2 centre, float radius, const SpriteRef& sprite, SDL_Color color);
    void DrawText(const std::string& text, Vec2 centre, int size, SDL_Color color);
    /// A text drawn at the target's resolution; `rimmed` gives its letters the dark rim; a
    /// `fleeting` one is kept only while it is drawn frame after frame.
    PlacedText Text(const std::string& text, int size, bool bold, TextAlign align, float wrapWidth, bool rimmed = false,
                    bool fleeting = false);

    SpriteBatch& batch_;
    TextureCache& textures_;
    TextRenderer& text_;
    float pixelScale_ = 1, placeScale_ = 1;
};

}  // namespace lumbre::sdl
