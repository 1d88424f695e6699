#include <gtest/gtest.h>

#include "backends/sdl/AlphaCoverage.hpp"

namespace lumbre {
namespace {

using sdl::AlphaCoverage;

// 10×8 pixels, not whole blocks: columns 0-3 opaque, 4-7 clear, 8-9 half transparent.
AlphaCoverage Columns(Uint32 format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 10, 8, 32, format);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) {
            const Uint8 alpha = x < 4 ? 255 : x < 8 ? 0 : 128;
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, 200, 100, 50, alpha);
        }
    AlphaCoverage c = AlphaCoverage::Of(*s);
    SDL_FreeSurface(s);
    return c;
}

struct Part {
    int x, y, w, h;
    bool opaque, clear;
};

TEST(AlphaCoverage, APartIsOpaqueOrClearOnlyWhenEveryPixelOfItIs) {
    const Part parts[] = {
        {0, 0, 4, 8, true, false},   // the opaque columns
        {1, 2, 2, 3, true, false},   // inside them
        {0, 0, 5, 8, false, false},  // one clear column more
        {4, 0, 4, 8, false, true},   // the clear columns
        {4, 0, 5, 8, false, false},  // one half-transparent column more
        {8, 0, 2, 8, false, false},  // half transparent: neither
        {8, 0, 4, 8, false, false},  // reaches past the right edge
        {0, -1, 4, 4, false, false}, // starts above the top
        {0, 0, 0, 4, false, false},  // empty
    };
    for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888}) {
        const AlphaCoverage c = Columns(format);
        for (const Part& p : parts) {
            SCOPED_TRACE(testing::Message() << "part " << p.x << "," << p.y << " " << p.w << "x" << p.h);
            EXPECT_EQ(c.Opaque(p.x, p.y, p.w, p.h), p.opaque);
            EXPECT_EQ(c.Clear(p.x, p.y, p.w, p.h), p.clear);
        }
    }
}

TEST(AlphaCoverage, APictureWithoutAlphaIsOpaqueAndAnUnknownOneIsNeither) {
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 6, 6, 24, SDL_PIXELFORMAT_RGB24);
    const AlphaCoverage c = AlphaCoverage::Of(*rgb);
    SDL_FreeSurface(rgb);
    EXPECT_TRUE(c.Opaque(0, 0, 6, 6));
    const AlphaCoverage unknown;
    EXPECT_FALSE(unknown.Opaque(0, 0, 1, 1));
    EXPECT_FALSE(unknown.Clear(0, 0, 1, 1));
}

}  // namespace
}  // namespace lumbre
