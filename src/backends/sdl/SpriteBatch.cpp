#include "backends/sdl/SpriteBatch.hpp"

#include <utility>

namespace lumbre::sdl {

namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(Clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
constexpr int kTL = 0, kTR = 1, kBR = 2, kBL = 3;
}  // namespace

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

Corners RectCorners(float x, float y, float w, float h) {
    return {SDL_FPoint{x, y}, SDL_FPoint{x + w, y}, SDL_FPoint{x + w, y + h}, SDL_FPoint{x, y + h}};
}

void FlipH(Corners& uv) {
    std::swap(uv[kTL], uv[kTR]);
    std::swap(uv[kBL], uv[kBR]);
}

void FlipV(Corners& uv) {
    std::swap(uv[kTL], uv[kBL]);
    std::swap(uv[kTR], uv[kBR]);
}

void FlipDiagonal(Corners& uv) { std::swap(uv[kTR], uv[kBL]); }

void SpriteBatch::Use(SDL_Texture* texture, SDL_BlendMode blend) {
    if (texture == texture_ && blend == blend_) return;
    Flush();
    texture_ = texture;
    blend_ = blend;
}

void SpriteBatch::Quad(const Texture& texture, SDL_BlendMode blend, const Corners& screen, const Corners& source,
                       SDL_Color color) {
    Use(texture.texture, blend);
    const int base = static_cast<int>(vertices_.size());
    const float sx = 1.0f / static_cast<float>(texture.w), sy = 1.0f / static_cast<float>(texture.h);
    for (int i = 0; i < 4; ++i)
        vertices_.push_back(SDL_Vertex{screen[i], color, SDL_FPoint{source[i].x * sx, source[i].y * sy}});
    // SDL's software renderer turns two triangles that form a rectangle of one colour into a
    // flipped copy judged from two opposite corners alone, which loses a diagonal flip (the top
    // row of the picture running down the screen). A colour one step off at one corner keeps such
    // quads as triangles.
    if (source[kTL].y != source[kTR].y) {
        SDL_Color& c = vertices_.back().color;
        c.a = c.a > 0 ? c.a - 1 : 1;
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void SpriteBatch::Triangle(const Texture& white, const std::array<SDL_FPoint, 3>& points, SDL_Color color) {
    Use(white.texture, SDL_BLENDMODE_BLEND);
    const int base = static_cast<int>(vertices_.size());
    for (const SDL_FPoint& p : points) vertices_.push_back(SDL_Vertex{p, color, SDL_FPoint{0.5f, 0.5f}});
    for (int i : {0, 1, 2}) indices_.push_back(base + i);
}

void SpriteBatch::Flush() {
    if (!indices_.empty() && texture_) {
        SDL_SetTextureBlendMode(texture_, blend_);
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace lumbre::sdl
