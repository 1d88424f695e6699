/*
 * Gathers the source paths, loads every document, then builds each one as a tileset or a sprite
 * sheet and hands the picture and its text to a Sink. The Sink alone knows whether the run writes
 * or checks, so the building path is the same for both. The optional contact sheet comes last
 * because it covers all documents.
 */
#include "Generator.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "ArtParser.hpp"
#include "Outputs.hpp"
#include "Png.hpp"

namespace lumbre::pixelart {

namespace {
namespace fs = std::filesystem;

std::vector<fs::path> collectSources(const std::vector<fs::path>& inputs) {
  std::vector<fs::path> out;
  for (const fs::path& in : inputs) {
    if (fs::is_directory(in)) {
      std::vector<fs::path> found;
      for (const auto& entry : fs::directory_iterator(in))
        if (entry.is_regular_file() && entry.path().extension() == ".art") found.push_back(entry.path());
      // Directory iteration order is unspecified; sorting makes the document order, and so the
      // report and contact sheet, repeatable. The order of the inputs themselves is kept.
      std::sort(found.begin(), found.end());
      out.insert(out.end(), found.begin(), found.end());
    } else {
      out.push_back(in);
    }
  }
  return out;
}

std::optional<std::string> readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Writes or checks one picture and, when given, its text file.
class Sink {
 public:
  explicit Sink(bool check) : check_(check) {}

  void image(const Image& img, const fs::path& path) {
    if (check_) {
      const auto onDisk = loadPng(path);
      // Compares decoded pixels, not file bytes, so a PNG that was merely compressed differently
      // still counts as current.
      if (!onDisk || !(*onDisk == img)) report_.push_back(path.string());
    } else {
      savePng(img, path);
      report_.push_back(path.string());
    }
  }
  void text(const std::string& content, const fs::path& path) {
    if (check_) {
      // A file that cannot be opened gives nullopt, which differs from any content, even an empty
      // string, so it is reported too.
      if (readText(path) != content) report_.push_back(path.string());
    } else {
      fs::create_directories(path.parent_path());
      std::ofstream out(path, std::ios::binary);
      out << content;
      if (!out) throw std::runtime_error(path.string() + ": cannot write the file");
      report_.push_back(path.string());
    }
  }
  // Callable only on an rvalue, since it moves the list out and leaves the Sink spent.
  std::vector<std::string> report() && { return std::move(report_); }

 private:
  bool check_;
  std::vector<std::string> report_;
};
}  // namespace

std::vector<std::string> generate(const GeneratorOptions& options) {
  std::vector<ArtDocument> docs;
  // Loading everything first means an exception from a source leaves the outputs untouched.
  for (const fs::path& source : collectSources(options.inputs)) docs.push_back(loadArtFile(source));
  Sink sink(options.check);
  for (const ArtDocument& doc : docs) {
    if (doc.tileset) {
      const BuiltFile f = buildTileset(doc);
      sink.image(f.image, options.assetsDir / "tilesets" / (doc.name + ".png"));
      sink.text(f.text, options.assetsDir / "tilesets" / (doc.name + ".tsj"));
    } else {
      const BuiltFile f = buildSpriteSheet(doc);
      sink.image(f.image, options.assetsDir / "sprites" / (doc.name + ".png"));
      sink.text(f.text, options.assetsDir / "sprites" / (doc.name + ".json"));
    }
  }
  if (options.contactSheet) sink.image(buildContactSheet(docs), *options.contactSheet);
  return std::move(sink).report();
}

}  // namespace lumbre::pixelart
