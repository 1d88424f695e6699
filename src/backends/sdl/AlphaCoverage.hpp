#pragma once
// Which parts of a picture are fully opaque or fully clear, worked out once when it loads, in
// square blocks of pixels. The world renderer draws opaque parts without blending and skips
// clear ones: the same picture for fewer blended pixels.

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace lumbre::sdl {

class AlphaCoverage {
public:
    static constexpr int kBlockPixels = 4;

    /// A picture nothing is known of: every part may need blending.
    AlphaCoverage() = default;
    /// The coverage of a surface of any pixel format; unknown when it cannot be read.
    static AlphaCoverage Of(SDL_Surface& picture);

    /// Whether every pixel of the part (in picture pixels) has full alpha; false outside the picture.
    bool Opaque(int x, int y, int w, int h) const { return All(x, y, w, h, kOpaque); }
    /// Whether every pixel of the part has zero alpha; false outside the picture.
    bool Clear(int x, int y, int w, int h) const { return All(x, y, w, h, kClear); }

private:
    static constexpr std::uint8_t kOpaque = 1, kClear = 2;
    bool All(int x, int y, int w, int h, std::uint8_t kind) const;

    int columns_ = 0, rows_ = 0;        // blocks across and down
    int width_ = 0, height_ = 0;        // picture pixels
    std::vector<std::uint8_t> blocks_;  // kOpaque, kClear or neither, row by row
};

}  // namespace lumbre::sdl
