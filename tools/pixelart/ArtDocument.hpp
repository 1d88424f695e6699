#pragma once
// The parsed form of one `.art` source: its palette and its frames (sprite frames, tiles and
// hidden parts), each already rendered to pixels.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Image.hpp"

namespace lumbre::pixelart {

/// A collision rectangle of a tile, in pixels from the tile's top-left corner.
struct CollisionRect {
  int x = 0, y = 0, w = 0, h = 0;
};

/// One named picture of a sheet or tileset.
struct Frame {
  std::string name;
  Image image;
  double pivotX = 0.5;  ///< fraction of the width, from the left
  double pivotY = 0.0;  ///< fraction of the height, from the bottom
  bool emitted = true;  ///< false for `part`s: building blocks that are not written out
  std::string type;     ///< tiles: the Tiled "type" (ground, platform, decoration, …)
  std::vector<CollisionRect> collision;  ///< tiles: solid rectangles
};

/// A Tiled tile animation: the tile shows the listed frames in turn.
struct TileAnimation {
  std::string tile;
  std::vector<std::pair<std::string, int>> frames;  ///< tile name and duration in ms
};

/// Everything one `.art` file defines.
struct ArtDocument {
  std::string name;      ///< output base name, from the file name
  bool tileset = false;  ///< `tiles_<name>.art` files make Tiled tilesets
  int pixelsPerUnit = 16;
  int columns = 8;       ///< tilesets: tiles per row of the image
  std::map<char, Rgba> palette;
  std::vector<Frame> frames;  ///< in source order, parts included
  std::vector<TileAnimation> animations;

  const Frame* find(const std::string& frameName) const;
  std::vector<const Frame*> emittedFrames() const;
};

}  // namespace lumbre::pixelart
