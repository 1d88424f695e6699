/*
 * Each operation builds a new image and leaves its source untouched, so calls can be chained. Some
 * move pixels onto a blank, fully transparent canvas; others copy the source and edit the copy.
 * Image::at does no bounds check, so moves that may leave the frame go through Image::paste, which
 * drops outside pixels, or test the coordinate first.
 */
#include "FrameOps.hpp"

#include <algorithm>
#include <cmath>

namespace lumbre::pixelart {

Image mirrored(const Image& src) {
  Image out(src.width(), src.height());
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) out.at(src.width() - 1 - x, y) = src.at(x, y);
  return out;
}

Image flipped(const Image& src) {
  Image out(src.width(), src.height());
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) out.at(x, src.height() - 1 - y) = src.at(x, y);
  return out;
}

// Width and height swap, and row y becomes column height - 1 - y: in a 3×2 image, (0, 0) lands at
// (1, 0), the top right of the 2×3 result.
Image rotatedCw(const Image& src) {
  Image out(src.height(), src.width());
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) out.at(src.height() - 1 - y, x) = src.at(x, y);
  return out;
}

Image rotatedCcw(const Image& src) {
  Image out(src.height(), src.width());
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) out.at(y, src.width() - 1 - x) = src.at(x, y);
  return out;
}

Image shifted(const Image& src, int dx, int dy) {
  Image out(src.width(), src.height());
  out.paste(src, dx, dy);
  return out;
}

Image replaced(const Image& src, Rgba from, Rgba to) {
  Image out = src;
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x)
      if (out.at(x, y) == from) out.at(x, y) = to;
  return out;
}

namespace {
// Rounds, then clamps, so 127.5 gives 128 and 300 gives 255 instead of wrapping round.
std::uint8_t toByte(double v) {
  return static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::lround(v)), 0, 255));
}
}  // namespace

Image faded(const Image& src, double factor) {
  Image out = src;
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) out.at(x, y).a = toByte(out.at(x, y).a * factor);
  return out;
}

namespace {
// MurmurHash3's finaliser: every input bit affects every output bit.
std::uint32_t mix(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  return h;
}
}  // namespace

double pixelHash(int x, int y, std::uint32_t seed) {
  // mix(0) is 0, so without the added constant seed 0 would hash pixel (0, 0) to exactly 0.
  std::uint32_t h = mix(seed + 0x9E3779B9u);
  h = mix(h ^ static_cast<std::uint32_t>(x));
  h = mix(h ^ (static_cast<std::uint32_t>(y) * 0x27D4EB2Fu));
  // Dividing by 2^32 keeps the result below 1, so in dissolved an amount of 1 clears every pixel
  // and 0 clears none.
  return static_cast<double>(h) / 4294967296.0;
}

Image dissolved(const Image& src, double amount, std::uint32_t seed) {
  Image out = src;
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x)
      if (pixelHash(x, y, seed) < amount) out.at(x, y) = Rgba{};
  return out;
}

Image tinted(const Image& src, Rgba c, double amount) {
  Image out = src;
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      Rgba& p = out.at(x, y);
      if (!p.opaque()) continue;
      p.r = toByte(p.r + (c.r - p.r) * amount);
      p.g = toByte(p.g + (c.g - p.g) * amount);
      p.b = toByte(p.b + (c.b - p.b) * amount);
    }
  return out;
}

Image silhouette(const Image& src, Rgba c) {
  Image out = src;
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      Rgba& p = out.at(x, y);
      if (p.opaque()) p = Rgba{c.r, c.g, c.b, toByte(c.a * (p.a / 255.0))};
    }
  return out;
}

Image scaledX(const Image& src, double factor) {
  Image out(src.width(), src.height());
  if (factor <= 0.0) return out;
  const double centre = src.width() / 2.0;
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      // Works backwards from the target pixel's centre, so enlarging leaves no holes. With width 4
      // and factor 0.5, x = 1 reads column 1, x = 2 reads column 3, and x = 0 gives -1 and stays
      // transparent. floor matters: truncation would turn -0.5 into column 0.
      const int sx = static_cast<int>(std::floor(centre + (x + 0.5 - centre) / factor));
      if (sx >= 0 && sx < src.width()) out.at(x, y) = src.at(sx, y);
    }
  return out;
}

Image scaledY(const Image& src, double factor) {
  Image out(src.width(), src.height());
  if (factor <= 0.0) return out;
  const double bottom = src.height();
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      const int sy = static_cast<int>(std::floor(bottom + (y + 0.5 - bottom) / factor));
      if (sy >= 0 && sy < src.height()) out.at(x, y) = src.at(x, sy);
    }
  return out;
}

Image outlined(const Image& src, Rgba colour, bool wrapX) {
  Image out = src;
  const int w = src.width();
  auto solid = [&](int x, int y) {
    // The second modulo handles negatives: with w = 8, x = -1 becomes 7. Rows never wrap. Testing
    // src rather than out keeps fresh outline pixels from growing outlines of their own.
    if (wrapX) x = ((x % w) + w) % w;
    return src.contains(x, y) && src.at(x, y).opaque();
  };
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < w; ++x)
      if (!src.at(x, y).opaque() &&
          (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)))
        out.at(x, y) = colour;
  return out;
}

Image cropped(const Image& src, int x, int y, int w, int h) {
  Image out(w, h);
  out.paste(src, -x, -y);
  return out;
}

Image resized(const Image& src, int w, int h) {
  Image out(w, h);
  // An odd margin puts the spare column on the right: 5 pixels in 8 start at x = 1. A smaller
  // canvas gives negative offsets, which cut the sides and the top.
  out.paste(src, (w - src.width()) / 2, h - src.height());
  return out;
}

}  // namespace lumbre::pixelart
