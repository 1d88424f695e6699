#pragma once
// RGBA pixel images: the value type every stage of the pixel-art tool works on.

#include <cstdint>
#include <vector>

namespace lumbre::pixelart {

/// One straight (non-premultiplied) RGBA pixel.
struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
  bool opaque() const { return a != 0; }
};

/// A width × height grid of pixels, row by row from the top-left corner.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgba fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Rgba at(int x, int y) const { return pixels_[index(x, y)]; }
  Rgba& at(int x, int y) { return pixels_[index(x, y)]; }
  /// Writes the pixel when it lies inside the image; ignores it otherwise.
  void set(int x, int y, Rgba c) {
    if (contains(x, y)) pixels_[index(x, y)] = c;
  }
  /// Alpha-blends `c` over the pixel when it lies inside the image.
  void blend(int x, int y, Rgba c);

  /// Copies `src` with its top-left at (x, y); transparent source pixels leave the target as is
  /// and partly transparent ones blend.
  void draw(const Image& src, int x, int y);
  /// Copies `src` with its top-left at (x, y), replacing the target pixels (alpha included).
  void paste(const Image& src, int x, int y);

  const std::vector<Rgba>& pixels() const { return pixels_; }
  bool operator==(const Image&) const = default;

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba> pixels_;
};

/// Alpha compositing of `top` over `bottom` (straight alpha).
Rgba blendOver(Rgba bottom, Rgba top);

}  // namespace lumbre::pixelart
