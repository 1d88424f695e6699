/*
 * Keeps the textures the renderers draw with: three white ones computed in the constructor, and
 * the pictures, each read on its first request. Both lookups go through Load, which makes one
 * entry per name, filled or left empty, and hands out a reference into it. The destructor destroys
 * these textures, so the cache has to go before the SDL_Renderer that made them.
 */
#include "backends/sdl/TextureCache.hpp"

#include <SDL2/SDL_image.h>

#include <cmath>
#include <vector>

#include "platform/Math.hpp"

namespace lumbre::sdl {

namespace {

constexpr int kWhiteSize = 4;
constexpr int kGlowSize = 64;
constexpr int kDiscSize = 128;

// Alpha at a distance from the centre, in radii (0 = centre, 1 = edge).
float WhiteAlpha(float) { return 1.0f; }
// Squaring makes the light fall off quickly near the centre: halfway out it is down to 0.25.
float GlowAlpha(float d) { return d >= 1 ? 0.0f : (1 - d) * (1 - d); }
float DiscAlpha(float d) { return Clamp((1 - d) * kDiscSize / 2, 0.0f, 1.0f); }  // a one-pixel soft edge

// A renderer that cannot be queried counts as software too, so coverage stays unknown for it.
bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path assetsDir, Log& log)
    : renderer_(renderer), exactQuads_(!IsSoftware(renderer)), assetsDir_(std::move(assetsDir)), log_(log) {
    white_ = Make(kWhiteSize, WhiteAlpha, SDL_ScaleModeNearest);
    glow_ = Make(kGlowSize, GlowAlpha, SDL_ScaleModeLinear);
    disc_ = Make(kDiscSize, DiscAlpha, SDL_ScaleModeLinear);
}

TextureCache::~TextureCache() {
    for (auto& [_, p] : images_)
        if (p.texture) SDL_DestroyTexture(p.texture.texture);
    for (Texture* t : {&white_, &glow_, &disc_})
        if (t->texture) SDL_DestroyTexture(t->texture);
}

Texture TextureCache::Make(int size, float (*alphaAt)(float), SDL_ScaleMode scaling) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(size) * size);
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            const auto a = static_cast<Uint32>(alphaAt(d) * 255.0f + 0.5f);
            // The colour stays white even where alpha is 0, so linear scaling adds no dark fringe.
            pixels[static_cast<std::size_t>(y) * size + x] = (a << 24) | 0xFFFFFFu;
        }
    Texture t{SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size), size, size};
    if (t.texture) {
        SDL_UpdateTexture(t.texture, nullptr, pixels.data(), size * 4);
        SDL_SetTextureScaleMode(t.texture, scaling);
    }
    return t;
}

const Texture& TextureCache::Get(const std::string& image) { return Load(image).texture; }

const AlphaCoverage& TextureCache::Coverage(const std::string& image) { return Load(image).coverage; }

TextureCache::Picture& TextureCache::Load(const std::string& image) {
    // The entry is made before the file is read, so a picture that fails stays empty and is
    // neither read nor logged again. References into an unordered_map survive later insertions.
    auto [it, added] = images_.try_emplace(image);
    Picture& picture = it->second;
    if (!added) return picture;
    const std::filesystem::path path = assetsDir_ / image;
    SDL_Surface* pixels = IMG_Load(path.string().c_str());
    SDL_Texture* t = pixels ? SDL_CreateTextureFromSurface(renderer_, pixels) : nullptr;
    if (t) {
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);  // pixel art stays crisp
        picture.texture.texture = t;
        SDL_QueryTexture(t, nullptr, nullptr, &picture.texture.w, &picture.texture.h);
        // Coverage is computed from the surface, so the surface is freed only after this.
        if (exactQuads_) picture.coverage = AlphaCoverage::Of(*pixels);
    } else {
        log_.Write("presentation: cannot load image " + path.string() + ": " + IMG_GetError());
    }
    if (pixels) SDL_FreeSurface(pixels);
    return picture;
}

}  // namespace lumbre::sdl
