// The committed picture data holds together: every sprite sheet's image decodes and contains
// its frames, every animation names frames, states and parameters that exist, and every Tiled
// tileset's image matches its grid. (Formats: docs/formats.md.)

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kAssets = LUMBRE_SOURCE_ASSETS;

// Lets unique_ptr free surfaces through SDL, so a failed ASSERT that leaves a test early does not
// leak the image.
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Throws when the file cannot be opened or is not valid JSON; GoogleTest reports the exception as
// a failure of the running test.
json readJson(const fs::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path.string() + ": cannot open");
  return json::parse(in);
}

// Lists one folder without descending into subfolders. A missing folder gives an empty list, so a
// test that must not pass on nothing asserts that the list is not empty.
std::vector<fs::path> filesIn(const fs::path& dir, const std::string& extension) {
  std::vector<fs::path> out;
  if (!fs::is_directory(dir)) return out;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file() && entry.path().extension() == extension)
      out.push_back(entry.path());
  // Directory iteration has no specified order; sorting makes failures appear in the same order on
  // every machine.
  std::sort(out.begin(), out.end());
  return out;
}

// Frame rectangles by name, for one sheet ("sprites/<name>", as data names it).
using FrameTable = std::map<std::string, json>;

// Takes the sheet's name without extension, relative to the assets folder, and reads its file anew
// at each call. A missing "frames" key throws.
FrameTable framesOfSheet(const std::string& sheet) {
  const json j = readJson(kAssets / (sheet + ".json"));
  FrameTable table;
  for (const auto& [name, rect] : j.at("frames").items()) table[name] = rect;
  return table;
}

TEST(AssetFiles, EverySheetImageDecodesAndHoldsItsFrames) {
  const auto sheets = filesIn(kAssets / "sprites", ".json");
  ASSERT_FALSE(sheets.empty()) << "no sprite sheets in " << (kAssets / "sprites");
  // EXPECT failures let the loop go on to further frames and sheets, while an ASSERT failure ends
  // the whole test at that sheet, because the checks after it need the value it guards.
  for (const fs::path& path : sheets) {
    SCOPED_TRACE(path.string());
    const json j = readJson(path);
    ASSERT_TRUE(j.at("image").is_string());
    const std::string image = j["image"];
    // The image must share the stem of its description: sprites/a.json has to name sprites/a.png.
    EXPECT_EQ(image, "sprites/" + path.stem().string() + ".png");
    EXPECT_GT(j.value("pixelsPerUnit", 16), 0);
    SurfacePtr surface(IMG_Load((kAssets / image).string().c_str()));
    ASSERT_TRUE(surface) << image << ": " << IMG_GetError();
    ASSERT_TRUE(j.at("frames").is_object());
    EXPECT_FALSE(j["frames"].empty());
    for (const auto& [name, f] : j["frames"].items()) {
      SCOPED_TRACE(name);
      const int x = f.at("x"), y = f.at("y"), w = f.at("w"), h = f.at("h");
      EXPECT_GE(x, 0);
      EXPECT_GE(y, 0);
      EXPECT_GT(w, 0);
      EXPECT_GT(h, 0);
      // The far edge may touch the border: a frame at x 48 with w 16 fits a sheet 64 wide, while x
      // 49 does not.
      EXPECT_LE(x + w, surface->w);
      EXPECT_LE(y + h, surface->h);
      ASSERT_TRUE(f.at("pivot").is_array());
      ASSERT_EQ(f["pivot"].size(), 2u);
      EXPECT_TRUE(f["pivot"][0].is_number());
      EXPECT_TRUE(f["pivot"][1].is_number());
    }
  }
}

TEST(AssetFiles, EverySheetImageHasItsDescription) {
  // The opposite direction of the test above, which starts from the descriptions and so would not
  // notice an image without one. No images at all passes here.
  for (const fs::path& png : filesIn(kAssets / "sprites", ".png")) {
    fs::path description = png;
    description.replace_extension(".json");
    EXPECT_TRUE(fs::exists(description)) << png << " has no " << description.filename();
  }
}

// Checks one condition of a transition against the declared parameters.
void checkCondition(const json& condition, const json& parameters) {
  // The ASSERTs below leave only this function, so after an undeclared parameter the caller still
  // checks the remaining conditions and transitions.
  const std::string param = condition.at("param");
  ASSERT_TRUE(parameters.contains(param)) << "undeclared parameter " << param;
  const std::string type = parameters[param].at("type");
  // A numeric condition may carry one bound or both. An absent bound defaults to 0 and passes, so
  // only the bounds present are really tested for being numbers.
  if (condition.contains("greater") || condition.contains("less")) {
    EXPECT_EQ(type, "float") << param;
    EXPECT_TRUE(condition.value("greater", json(0)).is_number());
    EXPECT_TRUE(condition.value("less", json(0)).is_number());
  } else {
    ASSERT_TRUE(condition.contains("is")) << param;
    // Without bounds, "is" decides the kind: the string "trigger" goes with a trigger parameter,
    // true or false with a bool one.
    if (condition["is"].is_string()) {
      EXPECT_EQ(condition["is"], "trigger");
      EXPECT_EQ(type, "trigger") << param;
    } else {
      EXPECT_TRUE(condition["is"].is_boolean());
      EXPECT_EQ(type, "bool") << param;
    }
  }
}

TEST(AssetFiles, EveryAnimationNamesExistingFramesStatesAndParameters) {
  const auto anims = filesIn(kAssets / "anim", ".json");
  ASSERT_FALSE(anims.empty());
  const std::set<std::string> kTypes = {"float", "bool", "trigger"};
  for (const fs::path& path : anims) {
    SCOPED_TRACE(path.string());
    const json j = readJson(path);
    const std::string sheet = j.at("sheet");
    ASSERT_TRUE(fs::exists(kAssets / (sheet + ".json"))) << "no sheet " << sheet;
    const FrameTable frames = framesOfSheet(sheet);

    // Parameters are optional; without them the object is empty and a condition on any name fails
    // as undeclared.
    const json parameters = j.value("parameters", json::object());
    for (const auto& [name, p] : parameters.items())
      EXPECT_TRUE(kTypes.count(p.at("type").get<std::string>())) << name;

    const json& states = j.at("states");
    // The state lookups below assume that the file has a usable set of states, starting with the
    // initial one.
    ASSERT_TRUE(states.contains(j.at("initial").get<std::string>()));
    for (const auto& [name, state] : states.items()) {
      SCOPED_TRACE(name);
      EXPECT_GT(state.at("fps").get<double>(), 0.0);
      EXPECT_TRUE(state.at("loop").is_boolean());
      ASSERT_FALSE(state.at("frames").empty());
      for (const std::string frame : state["frames"]) {
        // A plain name belongs to the animation's own sheet. A name with '#' borrows from another
        // one: "sprites/a#b" splits at index 9 into sheet "sprites/a" and frame "b".
        const auto hash = frame.find('#');
        if (hash == std::string::npos) {
          EXPECT_TRUE(frames.count(frame)) << "no frame " << frame << " in " << sheet;
        } else {
          const std::string other = frame.substr(0, hash);
          ASSERT_TRUE(fs::exists(kAssets / (other + ".json"))) << frame;
          EXPECT_TRUE(framesOfSheet(other).count(frame.substr(hash + 1))) << frame;
        }
      }
      for (const json& event : state.value("events", json::array())) {
        // An event's frame is a position in this state's list, counted from 0, not a position in
        // the sheet: with 4 frames, 0 to 3 are valid.
        EXPECT_LT(event.at("frame").get<std::size_t>(), state["frames"].size());
        EXPECT_TRUE(event.at("call").is_string());
      }
    }
    for (const json& t : j.at("transitions")) {
      const std::string from = t.at("from"), to = t.at("to");
      // The word "any" stands for every source state and is accepted without being declared; a
      // destination has to be a real state.
      EXPECT_TRUE(from == "any" || states.contains(from)) << from;
      EXPECT_TRUE(states.contains(to)) << to;
      // A looping state has no end to wait for, so an atEnd transition out of it could not fire.
      // With "any" there is no single source state whose loop flag could be checked.
      if (t.value("atEnd", false) && from != "any") {
        EXPECT_FALSE(states[from].at("loop").get<bool>()) << from << " loops: atEnd never holds";
      }
      for (const json& condition : t.value("when", json::array())) checkCondition(condition, parameters);
    }
  }
}

TEST(AssetFiles, EveryTilesetImageMatchesItsGrid) {
  const auto tilesets = filesIn(kAssets / "tilesets", ".tsj");
  ASSERT_FALSE(tilesets.empty());
  for (const fs::path& path : tilesets) {
    SCOPED_TRACE(path.string());
    const json j = readJson(path);
    EXPECT_EQ(j.at("type"), "tileset");
    const int columns = j.at("columns"), count = j.at("tilecount");
    const int tw = j.at("tilewidth"), th = j.at("tileheight");
    EXPECT_EQ(tw, 16);
    EXPECT_EQ(th, 16);
    EXPECT_EQ(j.value("margin", 0), 0);
    EXPECT_EQ(j.value("spacing", 0), 0);
    // Must hold before the division below.
    ASSERT_GT(columns, 0);
    // Rounds up, so a partly filled last row counts as a full one: 10 tiles in 4 columns give (10
    // + 4 - 1) / 4 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    // Tiled resolves the image beside the .tsj file.
    SurfacePtr surface(IMG_Load((path.parent_path() / j.at("image").get<std::string>()).string().c_str()));
    ASSERT_TRUE(surface) << IMG_GetError();
    // The match is exact, since margin and spacing were required to be 0: 4 columns of 16 pixels
    // need an image exactly 64 wide.
    EXPECT_EQ(surface->w, columns * tw);
    EXPECT_EQ(surface->h, rows * th);
    // The size written in the tileset has to agree with the decoded image too, so redrawing the
    // image at another size means updating both fields.
    EXPECT_EQ(j.at("imagewidth"), surface->w);
    EXPECT_EQ(j.at("imageheight"), surface->h);
    for (const json& tile : j.value("tiles", json::array())) {
      const int id = tile.at("id");
      // Ids are local to the tileset and start at 0, so the tile count itself is already out of
      // range.
      EXPECT_GE(id, 0);
      EXPECT_LT(id, count);
      EXPECT_FALSE(tile.value("type", std::string()).empty()) << "tile " << id << " has no type";
      if (!tile.contains("objectgroup")) continue;
      for (const json& o : tile["objectgroup"].at("objects")) {
        EXPECT_GE(o.at("x").get<double>(), 0.0) << "tile " << id;
        EXPECT_GE(o.at("y").get<double>(), 0.0) << "tile " << id;
        // Shapes are measured in pixels from the tile's corner and may reach its far edge: x 8
        // with width 8 ends at 16 and passes. An object without a size counts as 0 wide and high.
        EXPECT_LE(o.at("x").get<double>() + o.value("width", 0.0), tw) << "tile " << id;
        EXPECT_LE(o.at("y").get<double>() + o.value("height", 0.0), th) << "tile " << id;
      }
      for (const json& a : tile.value("animation", json::array())) {
        EXPECT_LT(a.at("tileid").get<int>(), count);
        EXPECT_GT(a.at("duration").get<int>(), 0);
      }
    }
  }
}

}  // namespace
