/*
 * Finds one frame of a document by name, resamples it to a square and saves it as a PNG. writeIcon
 * does the checks and the saving, scaleIcon picks the resampling method, and averageArea computes
 * one target pixel when shrinking.
 */
#include "IconExport.hpp"

#include <algorithm>
#include <stdexcept>

#include "Png.hpp"

namespace lumbre::pixelart {

namespace {
constexpr const char* kIconFrame = "icon";

// The average of the source pixels under one target pixel, weighted by alpha so that
// transparent pixels do not darken the edge.
Rgba averageArea(const Image& src, int x0, int y0, int x1, int y1) {
  double r = 0, g = 0, b = 0, a = 0;
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Rgba p = src.at(x, y);
      r += p.r * p.a;
      g += p.g * p.a;
      b += p.b * p.a;
      a += p.a;
      ++n;
    }
  // Guards both divisions below. A pixel with red 200 and alpha 255 beside a transparent one
  // averages to red 200 with alpha 128.
  if (a == 0 || n == 0) return {};
  const auto channel = [a](double v) { return static_cast<std::uint8_t>(std::clamp(v / a + 0.5, 0.0, 255.0)); };
  return {channel(r), channel(g), channel(b), static_cast<std::uint8_t>(std::clamp(a / n + 0.5, 0.0, 255.0))};
}
}  // namespace

Image scaleIcon(const Image& source, int size) {
  Image out(size, size);
  const int sw = source.width(), sh = source.height();
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The width alone selects the method. Growing from 16 to 32, target column 31 reads source
      // column 15.
      if (size >= sw) {
        out.set(x, y, source.at(x * sw / size, y * sh / size));
        continue;
      }
      // Neighbouring spans share their bounds, so no source column is skipped or counted twice: 10
      // columns into 4 split as 0-2, 2-5, 5-7 and 7-10, ends excluded. The max keeps a span from
      // being empty, as can happen for rows when the source is wider than size but shorter.
      const int x0 = x * sw / size, x1 = std::max(x0 + 1, (x + 1) * sw / size);
      const int y0 = y * sh / size, y1 = std::max(y0 + 1, (y + 1) * sh / size);
      out.set(x, y, averageArea(source, x0, y0, x1, y1));
    }
  return out;
}

void writeIcon(const ArtDocument& doc, int size, const std::filesystem::path& out) {
  const auto frame = std::find_if(doc.frames.begin(), doc.frames.end(),
                                  [](const Frame& f) { return f.name == kIconFrame; });
  if (frame == doc.frames.end()) throw std::runtime_error(doc.name + ": no frame named \"icon\"");
  if (size <= 0) throw std::runtime_error("icon size must be positive");
  std::filesystem::create_directories(out.parent_path());
  savePng(scaleIcon(frame->image, size), out);
}

}  // namespace lumbre::pixelart
