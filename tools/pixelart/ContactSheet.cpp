/*
 * Draws an overview picture of all emitted frames, grouped into one titled block per document.
 * buildContactSheet first picks a scale and lays out the cells of each document, then places the
 * blocks on the sheet, and only then creates the image, because its height depends on the
 * placement. Cells hold coordinates relative to their block and blocks hold sheet coordinates, so
 * drawing adds the two.
 */
#include <algorithm>

#include "Outputs.hpp"
#include "PixelFont.hpp"

namespace lumbre::pixelart {

namespace {
constexpr int kSheetWidth = 1200;
constexpr int kMargin = 8;
constexpr int kGap = 6;
constexpr int kTitleScale = 2;
constexpr int kCheckerSize = 4;
constexpr Rgba kBackground{24, 22, 34, 255};
constexpr Rgba kCheckerA{46, 44, 60, 255};
constexpr Rgba kCheckerB{56, 54, 72, 255};
constexpr Rgba kTitleColour{250, 214, 120, 255};
constexpr Rgba kLabelColour{200, 200, 220, 255};

// Small frames are magnified so that their pixels can be judged.
int scaleFor(const std::vector<const Frame*>& frames) {
  // One scale serves the whole document, so its frames keep their relative sizes. A largest side
  // of 32 gives 3, 33 to 64 gives 2, and more gives 1.
  int biggest = 0;
  for (const Frame* f : frames) biggest = std::max({biggest, f->image.width(), f->image.height()});
  return biggest <= 32 ? 3 : (biggest <= 64 ? 2 : 1);
}

struct Cell {
  // Points into the documents given to buildContactSheet, which must outlive the cell.
  const Frame* frame;
  int x, y, w, h;  // w, h include the label
};

void drawFrame(Image& sheet, const Frame& f, int x, int y, int scale) {
  const int w = f.image.width() * scale, h = f.image.height() * scale;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      // Squares are counted in sheet pixels from the frame's corner, so they stay 4 pixels wide at
      // any scale.
      const bool odd = ((i / kCheckerSize) + (j / kCheckerSize)) % 2 != 0;
      sheet.set(x + i, y + j, odd ? kCheckerB : kCheckerA);
      // Blending over the checker just set lets it show through transparent pixels.
      sheet.blend(x + i, y + j, f.image.at(i / scale, j / scale));
    }
}

// Lays out one document's frames in a block whose top-left is (0, 0), at most `maxWidth`
// wide; returns the cells and sets the block's size.
std::vector<Cell> layout(const std::vector<const Frame*>& frames, int scale, int maxWidth,
                         int& width, int& height) {
  std::vector<Cell> cells;
  int x = 0, y = 0, rowHeight = 0;
  width = height = 0;
  for (const Frame* f : frames) {
    const int w = std::max(f->image.width() * scale, textWidth(f->name));
    // The 2 is the gap between picture and label; buildContactSheet repeats it when drawing the
    // name.
    const int h = f->image.height() * scale + 2 + kGlyphHeight;
    // x > 0 keeps a cell wider than maxWidth on the current row if it comes first, so no empty row
    // is left above it.
    if (x > 0 && x + w > maxWidth) {
      x = 0;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    cells.push_back({f, x, y, w, h});
    rowHeight = std::max(rowHeight, h);
    width = std::max(width, x + w);
    height = std::max(height, y + h);
    x += w + kGap;
  }
  return cells;
}

// One document's block: its title above its frames.
struct Section {
  std::string title;
  int scale = 1;
  std::vector<Cell> cells;
  int width = 0, height = 0;
  int x = 0, y = 0;  // placement on the sheet
};

constexpr int kTitleHeight = kGlyphHeight * kTitleScale + kGap;
constexpr int kSectionGap = 16;
}  // namespace

Image buildContactSheet(const std::vector<ArtDocument>& docs) {
  std::vector<Section> sections;
  const int usable = kSheetWidth - 2 * kMargin;
  // Iterates by reference: the cells point into these documents, and a copy would be gone before
  // drawing.
  for (const ArtDocument& doc : docs) {
    const auto frames = doc.emittedFrames();
    Section s;
    s.title = (doc.tileset ? "tileset " : "sheet ") + doc.name + "  x";
    s.scale = scaleFor(frames);
    s.title += std::to_string(s.scale);
    int w = 0, h = 0;
    s.cells = layout(frames, s.scale, usable, w, h);
    // A long title can be wider than the frames below it, and the next block must clear both.
    s.width = std::max(w, textWidth(s.title, kTitleScale));
    s.height = kTitleHeight + h;
    sections.push_back(std::move(s));
  }
  // Blocks flow left to right in source order and wrap like words.
  int x = kMargin, y = kMargin, rowHeight = 0;
  for (Section& s : sections) {
    if (x > kMargin && x + s.width > kSheetWidth - kMargin) {
      x = kMargin;
      y += rowHeight + kSectionGap;
      rowHeight = 0;
    }
    s.x = x;
    s.y = y;
    x += s.width + kSectionGap;
    rowHeight = std::max(rowHeight, s.height);
  }
  // y is the top of the last row of blocks, so adding its height and a margin closes the sheet.
  // With no documents this gives 8 + 0 + 8 = 16 pixels.
  Image sheet(kSheetWidth, y + rowHeight + kMargin, kBackground);
  for (const Section& s : sections) {
    drawText(sheet, s.x, s.y, s.title, kTitleColour, kTitleScale);
    for (const Cell& c : s.cells) {
      const int cx = s.x + c.x, cy = s.y + kTitleHeight + c.y;
      drawFrame(sheet, *c.frame, cx, cy, s.scale);
      drawText(sheet, cx, cy + c.frame->image.height() * s.scale + 2, c.frame->name, kLabelColour);
    }
  }
  return sheet;
}

}  // namespace lumbre::pixelart
