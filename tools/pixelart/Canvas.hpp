#pragma once
// The drawing language of `frame NAME W H draw … end` blocks: fills, shapes, banded gradients,
// periodic ridges, seeded noise and stamps of other frames, for pictures too large to write as
// character grids (parallax backgrounds, the logo, panels).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Image.hpp"
#include "SourceText.hpp"

namespace lumbre::pixelart {

struct CanvasContext {
  const std::map<char, Rgba>* palette = nullptr;
  /// Returns the already defined frame or part of that name, or nullptr.
  std::function<const Image*(const std::string&)> findImage;
};

/// Runs the commands (one per line) on a transparent width × height canvas.
Image runCanvas(int width, int height, const std::vector<SourceLine>& commands,
                const CanvasContext& context);

}  // namespace lumbre::pixelart
