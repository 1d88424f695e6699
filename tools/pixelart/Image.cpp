/*
 * Pixel storage and the ways to combine images. draw goes through blend and blendOver, while paste
 * overwrites through set; both clip at the target's edges because set and blend ignore outside
 * coordinates.
 */
#include "Image.hpp"

#include <cmath>

namespace lumbre::pixelart {

// Both sizes must be non-negative. They are widened before multiplying, so the product is not
// computed in int.
Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

Rgba blendOver(Rgba bottom, Rgba top) {
  if (top.a == 255 || bottom.a == 0) return top;
  if (top.a == 0) return bottom;
  // Integer-only arithmetic keeps the output identical on every machine.
  const int ta = top.a, ba = bottom.a;
  // Never 0 here, because the early returns handled zero alphas. Half the divisor is added below
  // to round to nearest: white at alpha 128 over opaque black gives 128 per channel with alpha
  // 255.
  const int outA255 = ta * 255 + ba * (255 - ta);  // alpha × 255
  auto channel = [&](int t, int b) {
    const int num = t * ta * 255 + b * ba * (255 - ta);
    return static_cast<std::uint8_t>((num + outA255 / 2) / outA255);
  };
  return Rgba{channel(top.r, bottom.r), channel(top.g, bottom.g), channel(top.b, bottom.b),
              static_cast<std::uint8_t>((outA255 + 127) / 255)};
}

void Image::blend(int x, int y, Rgba c) {
  if (contains(x, y)) pixels_[index(x, y)] = blendOver(pixels_[index(x, y)], c);
}

void Image::draw(const Image& src, int x, int y) {
  for (int sy = 0; sy < src.height(); ++sy)
    for (int sx = 0; sx < src.width(); ++sx) {
      const Rgba c = src.at(sx, sy);
      if (c.a != 0) blend(x + sx, y + sy, c);
    }
}

void Image::paste(const Image& src, int x, int y) {
  for (int sy = 0; sy < src.height(); ++sy)
    for (int sx = 0; sx < src.width(); ++sx) set(x + sx, y + sy, src.at(sx, sy));
}

}  // namespace lumbre::pixelart
