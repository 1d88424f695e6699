#pragma once
// What the tool writes for one document: a sprite sheet (PNG + JSON, docs/formats.md) or a
// Tiled tileset (PNG + .tsj), and the contact sheet of everything.

#include <string>
#include <vector>

#include "ArtDocument.hpp"
#include "Image.hpp"

namespace lumbre::pixelart {

/// A picture and the text file that describes it.
struct BuiltFile {
  Image image;
  std::string text;  ///< the JSON / TSJ contents
};

/// Packs the emitted frames in source order into rows (1 px apart) and writes the sheet JSON
/// whose "image" is `sprites/<name>.png`.
BuiltFile buildSpriteSheet(const ArtDocument& doc);

/// Lays the tiles out `doc.columns` to a row (no spacing) and writes a Tiled 1.8 external
/// tileset whose image is `<name>.png` beside the .tsj.
BuiltFile buildTileset(const ArtDocument& doc);

/// One picture showing every emitted frame of every document, grouped and labelled.
Image buildContactSheet(const std::vector<ArtDocument>& docs);

}  // namespace lumbre::pixelart
