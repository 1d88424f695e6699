#pragma once
// Pure image transformations used by derived frames (`frame b = a mirror shift 1 0 …`).

#include <cstdint>

#include "Image.hpp"

namespace lumbre::pixelart {

Image mirrored(const Image& src);    ///< flipped left to right
Image flipped(const Image& src);     ///< flipped top to bottom
Image rotatedCw(const Image& src);   ///< turned 90° clockwise
Image rotatedCcw(const Image& src);  ///< turned 90° counter-clockwise
/// Moves the content by (dx, dy) pixels (y down); what leaves the frame is lost.
Image shifted(const Image& src, int dx, int dy);
/// Replaces every pixel of exactly colour `from` by `to`.
Image replaced(const Image& src, Rgba from, Rgba to);
/// Multiplies every alpha by `factor` (0..1).
Image faded(const Image& src, double factor);
/// Removes the fraction `amount` of the opaque pixels, chosen by a hash of (x, y, seed): with one
/// seed, a larger amount removes a superset of the pixels, so frames dissolve progressively.
Image dissolved(const Image& src, double amount, std::uint32_t seed);
/// Mixes every opaque pixel towards `colour` by `amount` (0..1), keeping its alpha.
Image tinted(const Image& src, Rgba colour, double amount);
/// Every opaque pixel becomes `colour` (alpha of `colour` times the pixel's).
Image silhouette(const Image& src, Rgba colour);
/// Horizontal scale about the centre column (nearest neighbour); size unchanged.
Image scaledX(const Image& src, double factor);
/// Vertical scale about the bottom row (nearest neighbour); size unchanged.
Image scaledY(const Image& src, double factor);
/// Adds a one-pixel outline of `colour` on transparent pixels next to opaque ones
/// (4-neighbourhood); `wrapX` treats the left and right edges as neighbours.
Image outlined(const Image& src, Rgba colour, bool wrapX = false);
/// The rectangle (x, y, w, h) of `src`; parts outside are transparent.
Image cropped(const Image& src, int x, int y, int w, int h);
/// A w × h canvas holding `src` centred horizontally and standing on the bottom row.
Image resized(const Image& src, int w, int h);

/// Deterministic hash of a pixel position and a seed, in [0, 1).
double pixelHash(int x, int y, std::uint32_t seed);

}  // namespace lumbre::pixelart
