#pragma once
// Collects textured triangles and draws runs that share a texture and blend mode with one
// SDL_RenderGeometry call: a few calls a frame instead of one per sprite.

#include <array>
#include <vector>

#include "backends/sdl/Texture.hpp"
#include "platform/Math.hpp"

namespace lumbre::sdl {

/// The four corners of a quad in screen pixels, or of its texture part in texture pixels:
/// top-left, top-right, bottom-right, bottom-left.
using Corners = std::array<SDL_FPoint, 4>;

SDL_Color ToSdl(Color c);
/// The corners of a rectangle.
Corners RectCorners(float x, float y, float w, float h);
/// Mirrors the corners of a texture part left-right, top-bottom, or about its top-left to
/// bottom-right diagonal (Tiled's flip bits).
void FlipH(Corners& uv);
void FlipV(Corners& uv);
void FlipDiagonal(Corners& uv);

class SpriteBatch {
public:
    explicit SpriteBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// A quad showing the part `source` (texture pixels) of the texture.
    void Quad(const Texture& texture, SDL_BlendMode blend, const Corners& screen, const Corners& source, SDL_Color color);
    /// One triangle in a flat colour.
    void Triangle(const Texture& white, const std::array<SDL_FPoint, 3>& points, SDL_Color color);
    /// Draws everything queued.
    void Flush();

private:
    void Use(SDL_Texture* texture, SDL_BlendMode blend);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace lumbre::sdl
