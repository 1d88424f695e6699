/*
 * Sums up a picture's alpha in one flag byte per block, then answers for rectangles from those
 * bytes alone. Of fills the blocks from an ARGB copy of the surface; All checks the blocks a
 * rectangle touches. When the copy or its lock fails the size stays 0, so Opaque and Clear both
 * answer false.
 */
#include "backends/sdl/AlphaCoverage.hpp"

namespace lumbre::sdl {

AlphaCoverage AlphaCoverage::Of(SDL_Surface& picture) {
    AlphaCoverage c;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return c;
    if (SDL_LockSurface(argb) == 0) {
        c.width_ = argb->w;
        c.height_ = argb->h;
        c.columns_ = (argb->w + kBlockPixels - 1) / kBlockPixels;
        c.rows_ = (argb->h + kBlockPixels - 1) / kBlockPixels;
        // Both flags start set and pixels take them away: alpha 128 removes both.
        c.blocks_.assign(static_cast<std::size_t>(c.columns_) * c.rows_, kOpaque | kClear);
        for (int y = 0; y < argb->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x) {
                const Uint32 alpha = row[x] >> 24;
                std::uint8_t& block = c.blocks_[static_cast<std::size_t>(y / kBlockPixels) * c.columns_ + x / kBlockPixels];
                if (alpha != 255) block &= ~kOpaque;
                if (alpha != 0) block &= ~kClear;
            }
        }
        SDL_UnlockSurface(argb);
    }
    SDL_FreeSurface(argb);
    return c;
}

// A touched block counts whole: x 3, w 2 reads columns 0 and 1, so a pixel outside the part can
// turn the answer to false.
bool AlphaCoverage::All(int x, int y, int w, int h, std::uint8_t kind) const {
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > width_ || y + h > height_) return false;
    const int c1 = (x + w - 1) / kBlockPixels, r1 = (y + h - 1) / kBlockPixels;
    for (int r = y / kBlockPixels; r <= r1; ++r)
        for (int c = x / kBlockPixels; c <= c1; ++c)
            if (!(blocks_[static_cast<std::size_t>(r) * columns_ + c] & kind)) return false;
    return true;
}

}  // namespace lumbre::sdl
