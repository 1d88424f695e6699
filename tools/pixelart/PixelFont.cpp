/*
 * Turns text into blocks of pixels blended onto an image. drawText looks up each character through
 * glyphFor, which falls back from the exact character to its upper-case form and then to a box.
 * Glyph cells with ink become scale × scale squares. Characters are single bytes, so a multi-byte
 * UTF-8 letter takes one glyph position per byte.
 */
#include "PixelFont.hpp"

#include <array>
#include <cctype>
#include <map>

namespace lumbre::pixelart {

namespace {

// Each glyph: five rows of three cells, '#' = ink.
const std::map<char, std::array<const char*, 5>>& glyphs() {
  // Built on the first call and kept for the whole run, so references handed out by glyphFor stay
  // valid. drawText indexes every entry as five rows of three characters without checking: a
  // missing row would be a null pointer, and a short one would be read past its end.
  static const std::map<char, std::array<const char*, 5>> table = {
      {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'B', {"##.", "#.#", "##.", "#.#", "##."}},
      {'C', {".##", "#..", "#..", "#..", ".##"}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
      {'E', {"###", "#..", "##.", "#..", "###"}}, {'F', {"###", "#..", "##.", "#..", "#.."}},
      {'G', {".##", "#..", "#.#", "#.#", ".##"}}, {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
      {'I', {"###", ".#.", ".#.", ".#.", "###"}}, {'J', {"..#", "..#", "..#", "#.#", ".#."}},
      {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}}, {'L', {"#..", "#..", "#..", "#..", "###"}},
      {'M', {"#.#", "###", "###", "#.#", "#.#"}}, {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
      {'O', {".#.", "#.#", "#.#", "#.#", ".#."}}, {'P', {"##.", "#.#", "##.", "#..", "#.."}},
      {'Q', {".#.", "#.#", "#.#", "##.", ".##"}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
      {'S', {".##", "#..", ".#.", "..#", "##."}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
      {'U', {"#.#", "#.#", "#.#", "#.#", "###"}}, {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
      {'W', {"#.#", "#.#", "###", "###", "#.#"}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
      {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}}, {'Z', {"###", "..#", ".#.", "#..", "###"}},
      {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
      {'2', {"##.", "..#", ".#.", "#..", "###"}}, {'3', {"##.", "..#", ".#.", "..#", "##."}},
      {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "##.", "..#", "##."}},
      {'6', {".##", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", ".#.", ".#.", ".#."}},
      {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "##."}},
      {'_', {"...", "...", "...", "...", "###"}}, {'-', {"...", "...", "###", "...", "..."}},
      {'.', {"...", "...", "...", "...", ".#."}}, {':', {"...", ".#.", "...", ".#.", "..."}},
      {'/', {"..#", "..#", ".#.", "#..", "#.."}}, {'#', {"#.#", "###", "#.#", "###", "#.#"}},
      {'!', {".#.", ".#.", ".#.", "...", ".#."}}, {'?', {"##.", "..#", ".#.", "...", ".#."}},
      {'+', {"...", ".#.", "###", ".#.", "..."}},
      {' ', {"...", "...", "...", "...", "..."}},
  };
  return table;
}

const std::array<const char*, 5>& glyphFor(char c) {
  static const std::array<const char*, 5> unknown = {"###", "#.#", "#.#", "#.#", "###"};
  const auto& table = glyphs();
  auto it = table.find(c);
  // The cast to unsigned char is required, as toupper is undefined for negative values other than
  // EOF.
  if (it == table.end()) it = table.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  return it == table.end() ? unknown : it->second;
}

}  // namespace

int textWidth(const std::string& text, int scale) {
  if (text.empty()) return 0;
  // Drops the gap after the last glyph: two characters at scale 2 take (2 * 4 - 1) * 2 = 14
  // pixels. Empty text returns earlier because the formula would give a negative width.
  return (static_cast<int>(text.size()) * kGlyphAdvance - 1) * scale;
}

void drawText(Image& target, int x, int y, const std::string& text, Rgba colour, int scale,
              bool wrapX) {
  const int w = target.width();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto& g = glyphFor(text[i]);
    const int gx = x + static_cast<int>(i) * kGlyphAdvance * scale;
    for (int row = 0; row < kGlyphHeight; ++row)
      for (int col = 0; col < kGlyphWidth; ++col) {
        if (g[static_cast<std::size_t>(row)][col] != '#') continue;
        for (int sy = 0; sy < scale; ++sy)
          for (int sx = 0; sx < scale; ++sx) {
            int px = gx + col * scale + sx;
            // Wraps each pixel rather than each glyph, so a letter can straddle the edge: with w =
            // 16, px = 17 becomes 1 and px = -1 becomes 15. The w > 0 test avoids a modulo by
            // zero. Rows are not wrapped; blend drops those outside the image.
            if (wrapX && w > 0) px = ((px % w) + w) % w;
            target.blend(px, y + row * scale + sy, colour);
          }
      }
  }
}

}  // namespace lumbre::pixelart
