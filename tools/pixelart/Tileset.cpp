/*
 * Lays equally sized tiles out on a grid and writes the matching Tiled tileset as JSON. A first
 * pass checks each tile's size and maps its name to an id, and a second pastes the tiles and
 * builds their entries. The passes stay separate because an animation can name a tile that comes
 * later in the list. An id is the tile's index in the emitted order and also fixes its grid cell,
 * so reordering the tiles changes the ids.
 */
#include <map>
#include <nlohmann/json.hpp>

#include "Outputs.hpp"
#include "SourceText.hpp"

namespace lumbre::pixelart {

namespace {
constexpr const char* kTiledVersion = "1.8.2";
constexpr const char* kFormatVersion = "1.8";

// Object ids start again at 1 for each tile, since every tile gets an object group of its own.
nlohmann::json collisionGroup(const Frame& tile) {
  nlohmann::json objects = nlohmann::json::array();
  int id = 1;
  for (const CollisionRect& r : tile.collision)
    objects.push_back({{"height", r.h}, {"id", id++}, {"name", ""}, {"rotation", 0},
                       {"type", ""}, {"visible", true}, {"width", r.w}, {"x", r.x}, {"y", r.y}});
  return {{"draworder", "index"}, {"name", ""}, {"objects", objects},
          {"opacity", 1},         {"type", "objectgroup"}, {"visible", true},
          {"x", 0},               {"y", 0}};
}
}  // namespace

BuiltFile buildTileset(const ArtDocument& doc) {
  const auto tiles = doc.emittedFrames();
  if (tiles.empty()) throw ArtError(doc.name + ": a tileset needs at least one tile");
  const int tw = tiles[0]->image.width(), th = tiles[0]->image.height();
  std::map<std::string, int> ids;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (tiles[i]->image.width() != tw || tiles[i]->image.height() != th)
      throw ArtError(doc.name + ": tile '" + tiles[i]->name + "' is not " + std::to_string(tw) +
                     "x" + std::to_string(th) + " like the first tile");
    ids[tiles[i]->name] = static_cast<int>(i);
  }
  const int columns = doc.columns;
  // Rounds up so that a partly filled last row still counts: 10 tiles in 4 columns give (10 + 3) /
  // 4 = 3 rows. The column count must be above zero.
  const int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;

  BuiltFile out;
  out.image = Image(columns * tw, rows * th);
  nlohmann::json tileList = nlohmann::json::array();
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const Frame& t = *tiles[i];
    const int id = static_cast<int>(i);
    // Row-major order: with 4 columns, id 6 lands in column 2 of row 1.
    out.image.paste(t.image, (id % columns) * tw, (id / columns) * th);
    nlohmann::json entry = {{"id", id}};
    entry["properties"] = nlohmann::json::array(
        {{{"name", "name"}, {"type", "string"}, {"value", t.name}}});
    if (!t.type.empty()) entry["type"] = t.type;
    if (!t.collision.empty()) entry["objectgroup"] = collisionGroup(t);
    for (const TileAnimation& a : doc.animations) {
      // If several animations name the same tile, the last one replaces the earlier ones.
      if (a.tile != t.name) continue;
      nlohmann::json frames = nlohmann::json::array();
      for (const auto& [name, ms] : a.frames) frames.push_back({{"duration", ms}, {"tileid", ids[name]}});
      entry["animation"] = frames;
    }
    tileList.push_back(entry);
  }
  const nlohmann::json tsj = {
      {"columns", columns},       {"image", doc.name + ".png"},
      {"imageheight", rows * th}, {"imagewidth", columns * tw},
      {"margin", 0},              {"name", doc.name},
      {"spacing", 0},             {"tilecount", columns * rows},
      {"tiledversion", kTiledVersion}, {"tileheight", th},
      {"tiles", tileList},        {"tilewidth", tw},
      {"type", "tileset"},        {"version", kFormatVersion}};
  out.text = tsj.dump(1) + "\n";
  return out;
}

}  // namespace lumbre::pixelart
