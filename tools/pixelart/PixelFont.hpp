#pragma once
// A built-in 3×5 pixel font (upper-case letters, digits, a few signs) for the contact sheet's
// labels and the `text` canvas command.

#include <string>

#include "Image.hpp"

namespace lumbre::pixelart {

constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;
constexpr int kGlyphAdvance = 4;  ///< glyph width plus one pixel of spacing

/// Width in pixels of `text` drawn at `scale` (no trailing spacing).
int textWidth(const std::string& text, int scale = 1);
/// Draws `text` with its top-left at (x, y); lower-case letters use the upper-case glyphs and
/// unknown characters draw as a small box.
void drawText(Image& target, int x, int y, const std::string& text, Rgba colour, int scale = 1,
              bool wrapX = false);

}  // namespace lumbre::pixelart
