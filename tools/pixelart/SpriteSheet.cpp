/*
 * Packs the emitted frames of an art document into one image, in left-to-right rows, and describes
 * them in JSON. pack() only chooses positions and the total size. buildSpriteSheet() then
 * allocates the image at that size and, in one loop, pastes each frame and writes its JSON entry
 * from the same Placement, so pixels and coordinates agree.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "Outputs.hpp"
#include "SourceText.hpp"

namespace lumbre::pixelart {

namespace {
constexpr int kMinRowWidth = 256;  // pixels; wider frames get a row of their own width
constexpr int kPadding = 1;        // transparent pixels between frames

// Borrows its frame, so the pointer must stay valid until the frame has been pasted and described.
struct Placement {
  const Frame* frame;
  int x, y;
};

std::vector<Placement> pack(const std::vector<const Frame*>& frames, int& width, int& height) {
  int rowLimit = kMinRowWidth;
  for (const Frame* f : frames) rowLimit = std::max(rowLimit, f->image.width());
  std::vector<Placement> out;
  int x = 0, y = 0, rowHeight = 0;
  width = height = 0;
  for (const Frame* f : frames) {
    const int w = f->image.width(), h = f->image.height();
    // With three frames 100 wide, x goes 0, 101, 202; 202 + 100 exceeds 256, so the third starts a
    // new row.
    if (x > 0 && x + w > rowLimit) {
      x = 0;
      y += rowHeight + kPadding;
      rowHeight = 0;
    }
    out.push_back({f, x, y});
    // Measured before the padding is added to x, so the sheet has no empty column at its right
    // edge.
    width = std::max(width, x + w);
    height = std::max(height, y + h);
    rowHeight = std::max(rowHeight, h);
    x += w + kPadding;
  }
  return out;
}

std::string number(double v) { return nlohmann::json(v).dump(); }
}  // namespace

BuiltFile buildSpriteSheet(const ArtDocument& doc) {
  const auto frames = doc.emittedFrames();
  if (frames.empty()) throw ArtError(doc.name + ": a sprite sheet needs at least one frame");
  int width = 0, height = 0;
  const auto placements = pack(frames, width, height);
  BuiltFile out;
  out.image = Image(width, height);
  // One frame per line keeps the JSON readable and its diffs small.
  std::string& j = out.text;
  // dump() adds the quotes and escapes special characters in the name.
  j += "{\n  \"image\": " + nlohmann::json("sprites/" + doc.name + ".png").dump() + ",\n";
  j += "  \"pixelsPerUnit\": " + std::to_string(doc.pixelsPerUnit) + ",\n";
  j += "  \"frames\": {\n";
  for (std::size_t i = 0; i < placements.size(); ++i) {
    const Placement& p = placements[i];
    out.image.paste(p.frame->image, p.x, p.y);
    j += "    " + nlohmann::json(p.frame->name).dump() + ": { \"x\": " + std::to_string(p.x) +
         ", \"y\": " + std::to_string(p.y) + ", \"w\": " + std::to_string(p.frame->image.width()) +
         ", \"h\": " + std::to_string(p.frame->image.height()) + ", \"pivot\": [" +
         number(p.frame->pivotX) + ", " + number(p.frame->pivotY) + "] }";
    j += i + 1 < placements.size() ? ",\n" : "\n";
  }
  j += "  }\n}\n";
  return out;
}

}  // namespace lumbre::pixelart
