#pragma once
// Tiny pictures and sprite frames made inside a test, so rendering tests need no shipped art.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/Assets.hpp"

namespace lumbre::test {

struct Rgba {
    Uint8 r = 0, g = 0, b = 0, a = 255;
};

/// Writes a PNG of w×h pixels whose colour at (x, y) (y down) comes from `at`.
inline void WritePng(const std::filesystem::path& file, int w, int h, const std::function<Rgba(int, int)>& at) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = at(x, y);
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
        }
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

/// A frame covering a whole picture of w×h pixels, `ppu` pixels per unit, pivot at the centre.
inline SpriteRef WholeFrame(const std::filesystem::path& image, int w, int h, float ppu = 16) {
    auto f = std::make_shared<SpriteFrame>();
    f->sheet = image.stem().string();
    f->frame = "all";
    f->image = image.string();  // absolute: the assets folder does not prefix it
    f->w = w;
    f->h = h;
    f->pixelsPerUnit = ppu;
    return f;
}

/// A frame that names no picture: enough for the animator, which only hands frames on.
inline SpriteRef NamedFrame(const std::string& name) {
    auto f = std::make_shared<SpriteFrame>();
    f->sheet = "sprites/test";
    f->frame = name;
    return f;
}

}  // namespace lumbre::test
