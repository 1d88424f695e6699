// tools/pixelart, run as a program on small inline sources: the pixels and the JSON it writes,
// its error messages, its determinism, and that the committed outputs match assets/art.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Taken from the build tree, because the tests start the compiled program rather than linking its
// code. SetUp checks that it exists.
const fs::path kTool = fs::path(LUMBRE_TEST_BINARY_DIR) / "tools" / "pixelart" / "pixelart";
const fs::path kAssets = LUMBRE_SOURCE_ASSETS;

// Surfaces come from SDL and must go back through SDL_FreeSurface; the default deleter of
// unique_ptr would be wrong for them.
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Channels are ints rather than bytes, so a failed comparison prints numbers and not characters.
struct Pixel {
  int r, g, b, a;
  bool operator==(const Pixel&) const = default;
};

// GoogleTest finds this operator through the type's namespace and uses it to show both colours
// when an EXPECT_EQ fails.
std::ostream& operator<<(std::ostream& os, const Pixel& p) {
  return os << "rgba(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")";
}

// A PNG read back as RGBA32.
class Picture {
 public:
  // A file that can't be loaded or converted leaves surface_ null instead of throwing. Tests must
  // assert ok() before using the size or the pixels, which dereference it unchecked.
  explicit Picture(const fs::path& path) {
    SurfacePtr loaded(IMG_Load(path.string().c_str()));
    // RGBA32 means the bytes lie in the order R, G, B, A in memory on any byte order, which is
    // what lets at() read them by position. The loaded surface may have another layout.
    if (loaded) surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Pixel at(int x, int y) const {
    // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond width * 4. The
    // coordinates are not range-checked.
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  SurfacePtr surface_;
};

// Single quotes keep the shell started by run() from splitting a path at spaces or expanding
// characters in it.
std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// Reads in binary so that two files can be compared byte for byte. A file that can't be opened
// gives an empty string, not an error.
std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Gives each test its own temporary directory, which serves as the assets root: sources go into
// art/, and the tool writes its sprites/ and tilesets/ next to it.
class PixelArtTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so a tool that wasn't built gives
    // this one message.
    ASSERT_TRUE(fs::exists(kTool)) << "pixelart not built at " << kTool;
    std::random_device rd;
    // The random suffix keeps tests that run at the same time in separate processes out of each
    // other's files.
    dir_ = fs::temp_directory_path() / ("pixelart_test_" + std::to_string(rd()));
    fs::create_directories(dir_ / "art");
  }
  void TearDown() override {
    // With an error code, a failed removal is ignored instead of throwing out of TearDown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  void writeSource(const std::string& name, const std::string& text) {
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the tool is started.
    std::ofstream(dir_ / "art" / name) << text;
  }
  // Runs the tool; returns its exit status (0 = success), with stdout and stderr in `output`.
  int run(const std::string& args, std::string* output = nullptr) {
    const fs::path log = dir_ / "log.txt";
    // The order of the redirections matters: stdout goes to the log first, then stderr follows it
    // there. The value is what std::system returns, which on POSIX is an encoded wait status, so
    // compare it with 0 only.
    const int status = std::system((quoted(kTool) + " " + args + " > " + quoted(log) + " 2>&1").c_str());
    if (output) *output = readText(log);
    return status;
  }

  fs::path dir_;
};

// One hand-drawn frame, two derived from it, one made by draw commands and one part. Mirroring
// turns the rows "rg." and ".bb" into ".gr" and "bb."; the swap maps r to g and g to r.
constexpr const char* kTinySheet = R"(# a tiny sheet
size 3 2
palette
  . none
  r #ff0000
  g #00ff00
  b #0000ff80
end
frame a
rg.
.bb
end
frame a_mirrored = a mirror
frame a_swapped = a swap rg gr
frame dot 2 2 pivot 0.5 0.5 draw
  fill g
  pixel 1 1 r
end
part hidden
rrr
rrr
end
)";

TEST_F(PixelArtTool, WritesTheSheetPixelsAndJson) {
  writeSource("tiny.art", kTinySheet);
  ASSERT_EQ(run("--assets " + quoted(dir_) + " " + quoted(dir_ / "art" / "tiny.art")), 0);

  const json j = json::parse(readText(dir_ / "sprites" / "tiny.json"));
  EXPECT_EQ(j["image"], "sprites/tiny.png");
  EXPECT_EQ(j["pixelsPerUnit"], 16);
  ASSERT_EQ(j["frames"].size(), 4u) << "parts are not written";
  EXPECT_FALSE(j["frames"].contains("hidden"));
  EXPECT_EQ(j["frames"]["a"]["w"], 3);
  EXPECT_EQ(j["frames"]["a"]["h"], 2);
  // Frame a gives no pivot, so this is the default one; dot states its own. The expected value is
  // parsed from text so that it compares as a JSON array.
  EXPECT_EQ(j["frames"]["a"]["pivot"], json::parse("[0.5, 0.0]"));
  EXPECT_EQ(j["frames"]["dot"]["pivot"], json::parse("[0.5, 0.5]"));

  const Picture png(dir_ / "sprites" / "tiny.png");
  ASSERT_TRUE(png.ok());
  // Looks up the frame's corner in the JSON and adds the local coordinates. The test therefore
  // ties JSON and image together without depending on where the frames are packed.
  auto pixel = [&](const std::string& frame, int x, int y) {
    const json& f = j["frames"][frame];
    return png.at(f["x"].get<int>() + x, f["y"].get<int>() + y);
  };
  // Blue's alpha of 128 is the 80 hex at the end of #0000ff80. A "none" pixel must have zero
  // colour as well as zero alpha.
  const Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 128}, clear{0, 0, 0, 0};
  EXPECT_EQ(pixel("a", 0, 0), red);
  EXPECT_EQ(pixel("a", 1, 0), green);
  EXPECT_EQ(pixel("a", 2, 0), clear);
  EXPECT_EQ(pixel("a", 0, 1), clear);
  EXPECT_EQ(pixel("a", 1, 1), blue);
  // In a frame 3 wide, column 0 moves to column 2 when mirrored, and the clear column 2 moves to
  // column 0.
  EXPECT_EQ(pixel("a_mirrored", 2, 0), red);
  EXPECT_EQ(pixel("a_mirrored", 0, 0), clear);
  EXPECT_EQ(pixel("a_swapped", 0, 0), green);
  EXPECT_EQ(pixel("a_swapped", 1, 0), red);
  // The fill colours the whole 2 by 2 frame and the later pixel command paints over it, so
  // commands take effect in the order written.
  EXPECT_EQ(pixel("dot", 0, 0), green);
  EXPECT_EQ(pixel("dot", 1, 1), red);
}

// Passes the art directory instead of a single file. The source named tiles_mini.art becomes a
// tileset called mini, without the prefix.
TEST_F(PixelArtTool, WritesATiledTilesetWithTypesAndCollision) {
  writeSource("tiles_mini.art", R"(palette
  . none
  g #00ff00
end
columns 2
tile solid type ground collide full = blank
tile half type platform collide top 8 = blank
tile flower type decoration = blank replace none g
)");
  ASSERT_EQ(run("--assets " + quoted(dir_) + " " + quoted(dir_ / "art")), 0);
  const json t = json::parse(readText(dir_ / "tilesets" / "mini.tsj"));
  EXPECT_EQ(t["image"], "mini.png");
  EXPECT_EQ(t["columns"], 2);
  // Three tiles in 2 columns need 2 rows, and the count includes the empty fourth cell. The tiles
  // array below lists just the three that were declared.
  EXPECT_EQ(t["tilecount"], 4);
  EXPECT_EQ(t["tilewidth"], 16);
  EXPECT_EQ(t["tiledversion"], "1.8.2");
  ASSERT_EQ(t["tiles"].size(), 3u);
  EXPECT_EQ(t["tiles"][0]["type"], "ground");
  // "collide top 8" becomes a rectangle across the full tile width and 8 pixels high. The flower
  // has no collide setting and so gets no object group at all.
  const json& rect = t["tiles"][1]["objectgroup"]["objects"][0];
  EXPECT_EQ(rect["width"], 16);
  EXPECT_EQ(rect["height"], 8);
  EXPECT_EQ(t["tiles"][2]["type"], "decoration");
  EXPECT_FALSE(t["tiles"][2].contains("objectgroup"));
  EXPECT_EQ(t["tiles"][2]["properties"][0]["value"], "flower");

  const Picture png(dir_ / "tilesets" / "mini.png");
  ASSERT_TRUE(png.ok());
  EXPECT_EQ(png.width(), 32);
  EXPECT_EQ(png.height(), 32);
  // The flower is the third tile, index 2, so with 2 columns it sits at column 0, row 1, which
  // starts at pixel (0, 16). Replacing "none" with g turns the blank tile green; the first tile
  // stays clear.
  EXPECT_EQ(png.at(0, 16), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(png.at(0, 0), (Pixel{0, 0, 0, 0}));
}

TEST_F(PixelArtTool, ReportsTheFileAndLineOfAMistake) {
  // The row "..." is the sixth line and is 3 wide where the size says 2. The size has to precede
  // the frame for the row to be measured against it.
  writeSource("bad.art", "palette\n  . none\nend\nsize 2 1\nframe a\n...\nend\n");
  std::string output;
  EXPECT_NE(run("--assets " + quoted(dir_) + " " + quoted(dir_ / "art"), &output), 0);
  EXPECT_NE(output.find("bad.art:6: row is 3 wide"), std::string::npos) << output;
  // A source with a mistake must leave no image behind, besides making the tool fail.
  EXPECT_FALSE(fs::exists(dir_ / "sprites" / "bad.png"));
}

// Runs the tool twice on the same committed sources with separate output roots and compares the
// files as bytes. Anything that varies between runs, such as a timestamp, would show up here.
TEST_F(PixelArtTool, IsDeterministic) {
  const fs::path art = kAssets / "art";
  ASSERT_EQ(run("--assets " + quoted(dir_ / "one") + " " + quoted(art / "items.art") + " " +
                quoted(art / "tiles_outdoor.art")), 0);
  ASSERT_EQ(run("--assets " + quoted(dir_ / "two") + " " + quoted(art / "items.art") + " " +
                quoted(art / "tiles_outdoor.art")), 0);
  for (const char* file : {"sprites/items.png", "sprites/items.json", "tilesets/outdoor.png",
                           "tilesets/outdoor.tsj"}) {
    SCOPED_TRACE(file);
    const std::string a = readText(dir_ / "one" / file);
    // Two missing files would both read as empty and compare equal, so the first is checked to
    // have content.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, readText(dir_ / "two" / file));
  }
}

TEST_F(PixelArtTool, CommittedOutputsMatchTheArtSources) {
  std::string output;
  // The docs directory lies beside the assets directory. parent_path() drops the last component,
  // so the assets path must not end in a slash.
  const fs::path contact = kAssets.parent_path() / "docs" / "contact-sheet.png";
  EXPECT_EQ(run("--check --assets " + quoted(kAssets) + " --contact-sheet " + quoted(contact) + " " +
                    quoted(kAssets / "art"),
                &output),
            0)
      << "run `make assets` and commit the results:\n"
      << output;
}

}  // namespace
