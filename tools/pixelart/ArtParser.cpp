/*
 * Turns `.art` text into an ArtDocument in two stages. appendLines first splices included files
 * into one flat list of lines, each keeping its own file name and number for error messages.
 * Parser then walks that list once: run() hands every statement to a handler, and the handlers of
 * blocks read on through nextLine() up to `end`, sharing one cursor. Frames are rendered as they
 * are read, so palette entries, default sizes, default pivots and source frames must come before
 * the frames that use them. Animations are the exception, since their names are checked after the
 * last line.
 */
#include "ArtParser.hpp"

#include <fstream>
#include <set>
#include <sstream>

#include "Canvas.hpp"
#include "FrameOps.hpp"
#include "SourceText.hpp"

namespace lumbre::pixelart {

namespace {

// Also ends a file that includes itself: the source text has depth 0, and an `include` found at
// depth 8 is an error.
constexpr int kMaxIncludeDepth = 8;
constexpr const char* kTilesetPrefix = "tiles_";

// Binary mode keeps the bytes as stored, without any line-end translation.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ArtError(path.string() + ": cannot read the file");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Splits the text into lines, replacing `include PATH` lines by the lines of that file.
void appendLines(std::vector<SourceLine>& out, const std::string& text, const std::string& name,
                 const std::filesystem::path& dir, int depth) {
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    // The line carries the name and number of the file it came from, so errors inside an include
    // point there and not at the including file.
    SourceLine line{raw, name, number};
    const auto tokens = tokenize(line);
    // Includes are expanded before any parsing, so one may stand inside a palette, grid or `draw`
    // block as well as between statements.
    if (tokens.size() == 2 && tokens[0] == "include") {
      if (depth >= kMaxIncludeDepth) fail(line, "includes nested too deeply");
      // The path is relative to the directory of the file holding the `include`, which is why the
      // recursion passes path.parent_path() on.
      const auto path = dir / tokens[1];
      appendLines(out, readFile(path), path.string(), path.parent_path(), depth + 1);
      continue;
    }
    out.push_back(std::move(line));
  }
}

bool isComment(const std::string& t) { return t.empty() || t[0] == '#'; }

// The header of a frame, part or tile: `frame NAME [W H] [pivot X Y] [type T] [collide …]`,
// followed by `= EXPR`, `draw` or nothing (a character grid).
struct Header {
  // header() fills in everything but the image, which frame() adds once the body is rendered.
  Frame frame;
  int width = 0, height = 0;
  enum class Body { Grid, Expression, Canvas } body = Body::Grid;
  // The tokens after `=`: a source frame or `blank`, then operations with their arguments.
  std::vector<std::string> expression;
};

class Parser {
 public:
  Parser(std::vector<SourceLine> lines, std::string name) : lines_(std::move(lines)) {
    doc_.name = std::move(name);
    // rfind with position 0 is a prefix test: `tiles_cave` becomes a tileset named `cave`.
    if (doc_.name.rfind(kTilesetPrefix, 0) == 0) {
      doc_.tileset = true;
      doc_.name = doc_.name.substr(std::string(kTilesetPrefix).size());
      defaultW_ = defaultH_ = 16;
    }
  }

  ArtDocument run() {
    while (pos_ < lines_.size()) {
      // The reference stays valid while handlers move the cursor, because lines_ is not changed
      // after construction.
      const SourceLine& line = lines_[pos_++];
      if (isComment(trimmed(line.text))) continue;
      statement(line, tokenize(line));
    }
    // Runs last so that an animation may name tiles defined further down.
    checkAnimations();
    // Moves the result out, so a Parser is good for a single run().
    return std::move(doc_);
  }

 private:
  void statement(const SourceLine& line, const std::vector<std::string>& t) {
    const std::string& k = t[0];
    // `size` and `pivot` set defaults for the headers that follow; frames already read keep their
    // values.
    if (k == "size") {
      expectCount(line, t, 3);
      defaultW_ = positive(line, t[1]);
      defaultH_ = positive(line, t[2]);
    } else if (k == "pivot") {
      expectCount(line, t, 3);
      pivotX_ = toDouble(line, t[1]);
      pivotY_ = toDouble(line, t[2]);
    } else if (k == "ppu") {
      expectCount(line, t, 2);
      doc_.pixelsPerUnit = positive(line, t[1]);
    } else if (k == "columns") {
      expectCount(line, t, 2);
      doc_.columns = positive(line, t[1]);
    } else if (k == "palette") {
      expectCount(line, t, 1);
      palette(line);
    } else if (k == "frame" || k == "part" || k == "tile") {
      frame(line, t);
    } else if (k == "animation") {
      animation(line, t);
    } else {
      fail(line, "unknown statement '" + k + "'");
    }
  }

  static void expectCount(const SourceLine& line, const std::vector<std::string>& t,
                          std::size_t n) {
    // t includes the statement's own name, so n is one more than the number of arguments reported.
    if (t.size() != n)
      fail(line, "'" + t[0] + "' takes " + std::to_string(n - 1) + " arguments");
  }

  static int positive(const SourceLine& line, const std::string& token) {
    const int v = toInt(line, token);
    if (v <= 0) fail(line, "expected a positive number, got '" + token + "'");
    return v;
  }

  const SourceLine& nextLine(const SourceLine& opener) {
    // With no line left to blame, the error points at the line that opened the block.
    if (pos_ >= lines_.size()) fail(opener, "block not closed by 'end'");
    return lines_[pos_++];
  }

  void palette(const SourceLine& opener) {
    for (;;) {
      const SourceLine& line = nextLine(opener);
      const std::string text = trimmed(line.text);
      if (text == "end") return;
      if (isComment(text)) continue;
      const auto t = tokenize(line);
      // The first token must be one character because grids look colours up per character. Tokens
      // after the colour are ignored as a description, and a line starting with `#` has already
      // been skipped as a comment, so `#` cannot be a key.
      if (t[0].size() != 1 || t.size() < 2)
        fail(line, "a palette line is: CHARACTER COLOUR [description]");
      // A repeated character replaces the earlier colour, but frames already rendered keep their
      // pixels because colours are resolved while drawing.
      doc_.palette[t[0][0]] = toColour(line, t[1], doc_.palette);
    }
  }

  Header header(const SourceLine& line, const std::vector<std::string>& t) {
    Header h;
    if (t.size() < 2) fail(line, "'" + t[0] + "' needs a name");
    h.frame.name = t[1];
    // Parts can serve as sources for later frames but are left out of emittedFrames().
    h.frame.emitted = t[0] != "part";
    h.frame.pivotX = pivotX_;
    h.frame.pivotY = pivotY_;
    h.width = defaultW_;
    h.height = defaultH_;
    if (h.frame.emitted && t[0] == "tile" && !doc_.tileset)
      fail(line, "'tile' belongs in a tiles_*.art file");
    std::size_t k = 2;
    // The size is recognised by a digit right after the name and is read before the attributes,
    // since `collide` builds its rectangles from it. The cast is needed because isdigit is
    // undefined for negative char values.
    if (k + 1 < t.size() && std::isdigit(static_cast<unsigned char>(t[k][0]))) {
      h.width = positive(line, t[k]);
      h.height = positive(line, t[k + 1]);
      k += 2;
    }
    // k stands on an attribute name at each turn, and each branch moves it past its arguments. In
    // `tile g 16 16 collide top 4`, k starts at 4, collision() returns 2 and k becomes 7, the end.
    // `=` and `draw` leave the loop because nothing of the header follows them.
    while (k < t.size()) {
      const std::string& key = t[k];
      auto arg = [&](std::size_t n) -> const std::string& {
        if (k + n >= t.size()) fail(line, "'" + key + "' needs more arguments");
        return t[k + n];
      };
      if (key == "=") {
        h.body = Header::Body::Expression;
        h.expression.assign(t.begin() + static_cast<long>(k) + 1, t.end());
        if (h.expression.empty()) fail(line, "'=' needs a frame to start from");
        break;
      } else if (key == "draw") {
        h.body = Header::Body::Canvas;
        if (k + 1 != t.size()) fail(line, "'draw' ends the header");
        break;
      } else if (key == "pivot") {
        h.frame.pivotX = toDouble(line, arg(1));
        h.frame.pivotY = toDouble(line, arg(2));
        k += 3;
      } else if (key == "type") {
        h.frame.type = arg(1);
        k += 2;
      } else if (key == "collide") {
        k += collision(line, t, k, h) + 1;
      } else {
        fail(line, "unknown frame attribute '" + key + "'");
      }
    }
    return h;
  }

  // `collide full`, `collide top N`, `collide bottom N` or `collide rect X Y W H`; returns the
  // number of tokens read after `collide`.
  static std::size_t collision(const SourceLine& line, const std::vector<std::string>& t,
                               std::size_t k, Header& h) {
    // k is the index of `collide` itself, so arg(1) is the kind and numbers start at arg(2).
    auto arg = [&](std::size_t n) -> const std::string& {
      if (k + n >= t.size()) fail(line, "'collide' needs more arguments");
      return t[k + n];
    };
    const std::string& kind = arg(1);
    if (kind == "full") {
      h.frame.collision.push_back({0, 0, h.width, h.height});
      return 1;
    }
    if (kind == "top") {
      h.frame.collision.push_back({0, 0, h.width, positive(line, arg(2))});
      return 2;
    }
    if (kind == "bottom") {
      const int n = positive(line, arg(2));
      // Measured up from the lower edge: on a tile 16 high, `bottom 4` gives y 12 and height 4.
      h.frame.collision.push_back({0, h.height - n, h.width, n});
      return 2;
    }
    if (kind == "rect") {
      h.frame.collision.push_back({toInt(line, arg(2)), toInt(line, arg(3)),
                                   positive(line, arg(4)), positive(line, arg(5))});
      return 5;
    }
    fail(line, "collide is one of: full, top N, bottom N, rect X Y W H");
  }

  void frame(const SourceLine& line, const std::vector<std::string>& t) {
    Header h = header(line, t);
    // Names must be unique across frames, parts and tiles, because find() returns the first match.
    if (doc_.find(h.frame.name)) fail(line, "'" + h.frame.name + "' is defined twice");
    switch (h.body) {
      case Header::Body::Grid: h.frame.image = grid(line, h); break;
      case Header::Body::Expression: h.frame.image = expression(line, h); break;
      case Header::Body::Canvas: h.frame.image = canvas(line, h); break;
    }
    // Added only after its body is rendered, so a frame cannot use itself as a source. Growing the
    // vector may move the frames, so pointers from find() must not be kept across this call.
    doc_.frames.push_back(std::move(h.frame));
  }

  Image grid(const SourceLine& opener, const Header& h) {
    Image img(h.width, h.height);
    int row = 0;
    for (;;) {
      const SourceLine& line = nextLine(opener);
      const std::string text = trimmed(line.text);
      // Tested before the width, so a row reading `end` closes the grid even when the frame is
      // three wide. Unlike in the other blocks, blank and `#` lines are not skipped here: they
      // have to pass as rows.
      if (text == "end") break;
      if (row >= h.height)
        fail(line, "'" + h.frame.name + "' has more than " + std::to_string(h.height) + " rows");
      if (static_cast<int>(text.size()) != h.width)
        fail(line, "row is " + std::to_string(text.size()) + " wide, '" + h.frame.name +
                       "' is " + std::to_string(h.width));
      for (int x = 0; x < h.width; ++x) {
        const auto it = doc_.palette.find(text[static_cast<std::size_t>(x)]);
        if (it == doc_.palette.end())
          fail(line, std::string("no palette entry '") + text[static_cast<std::size_t>(x)] + "'");
        img.at(x, row) = it->second;
      }
      ++row;
    }
    // Too few rows shows only at `end`, so the error names the header line.
    if (row != h.height)
      fail(opener, "'" + h.frame.name + "' has " + std::to_string(row) + " rows, expected " +
                       std::to_string(h.height));
    return img;
  }

  Image canvas(const SourceLine& opener, const Header& h) {
    // Collects the whole block first; drawing starts once `end` has been found. The copies keep
    // file and line for errors raised by runCanvas.
    std::vector<SourceLine> commands;
    for (;;) {
      const SourceLine& line = nextLine(opener);
      const std::string text = trimmed(line.text);
      if (text == "end") break;
      if (!isComment(text)) commands.push_back(line);
    }
    CanvasContext ctx;
    ctx.palette = &doc_.palette;
    // The pointers lead into doc_.frames, which does not grow while runCanvas is running.
    ctx.findImage = [this](const std::string& n) -> const Image* {
      const Frame* f = doc_.find(n);
      return f ? &f->image : nullptr;
    };
    return runCanvas(h.width, h.height, commands, ctx);
  }

  const Image& source(const SourceLine& line, const std::string& name) const {
    const Frame* f = doc_.find(name);
    if (!f) fail(line, "no frame or part named '" + name + "' defined before this line");
    return f->image;
  }

  Image expression(const SourceLine& line, const Header& h) {
    const auto& e = h.expression;
    std::size_t k = 0;
    Image img;
    // e[0] exists because header() rejects an empty expression. The header's size matters to
    // `blank` alone; any other result takes its size from the source and the operations.
    if (e[0] == "blank") {
      img = Image(h.width, h.height);
      k = 1;
    } else {
      // Copies the source, so the operations below leave the stored frame as it was.
      img = source(line, e[0]);
      k = 1;
    }
    while (k < e.size()) k = operation(line, e, k, img);
    return img;
  }

  Rgba colour(const SourceLine& line, const std::string& token) const {
    return toColour(line, token, doc_.palette);
  }

  // Applies the operation at e[k] to img; returns the index after its arguments.
  std::size_t operation(const SourceLine& line, const std::vector<std::string>& e, std::size_t k,
                        Image& img) {
    // Operations apply from left to right, each returning the index of the next one. In `hero
    // mirror shift 1 0`, k goes from 1 to 2 to 5.
    const std::string& op = e[k];
    auto arg = [&](std::size_t n) -> const std::string& {
      if (k + n >= e.size()) fail(line, "'" + op + "' needs more arguments");
      return e[k + n];
    };
    if (op == "mirror") { img = mirrored(img); return k + 1; }
    if (op == "flip") { img = flipped(img); return k + 1; }
    if (op == "rotcw") { img = rotatedCw(img); return k + 1; }
    if (op == "rotccw") { img = rotatedCcw(img); return k + 1; }
    if (op == "shift") {
      img = shifted(img, toInt(line, arg(1)), toInt(line, arg(2)));
      return k + 3;
    }
    if (op == "swap") {
      std::size_t j = k + 1;
      const Image before = img;
      // Pairs are applied to the original colours, so `swap ab ba` exchanges two colours.
      Image out = img;
      // The list of pairs ends at the first token that is not two characters long, so an operation
      // with a two-letter name would be taken for a pair. Where two pairs start from the same
      // colour, the later one wins.
      for (; j < e.size() && e[j].size() == 2; ++j) {
        const Rgba from = colour(line, e[j].substr(0, 1)), to = colour(line, e[j].substr(1, 1));
        for (int y = 0; y < img.height(); ++y)
          for (int x = 0; x < img.width(); ++x)
            if (before.at(x, y) == from) out.at(x, y) = to;
      }
      if (j == k + 1) fail(line, "'swap' needs character pairs such as 'ab'");
      img = out;
      return j;
    }
    if (op == "replace") {
      img = replaced(img, colour(line, arg(1)), colour(line, arg(2)));
      return k + 3;
    }
    if (op == "over" || op == "under") {
      const Image& other = source(line, arg(1));
      const int dx = toInt(line, arg(2)), dy = toInt(line, arg(3));
      if (op == "over") {
        img.draw(other, dx, dy);
      } else {
        // Puts the other picture on an empty base of img's size and img on top, so the result
        // keeps img's dimensions.
        Image base(img.width(), img.height());
        base.draw(other, dx, dy);
        base.draw(img, 0, 0);
        img = base;
      }
      return k + 4;
    }
    if (op == "fade") { img = faded(img, toDouble(line, arg(1))); return k + 2; }
    if (op == "dissolve") {
      img = dissolved(img, toDouble(line, arg(1)), toSeed(line, arg(2)));
      return k + 3;
    }
    if (op == "tint") {
      img = tinted(img, colour(line, arg(1)), toDouble(line, arg(2)));
      return k + 3;
    }
    if (op == "silhouette") { img = silhouette(img, colour(line, arg(1))); return k + 2; }
    if (op == "scalex") { img = scaledX(img, toDouble(line, arg(1))); return k + 2; }
    if (op == "scaley") { img = scaledY(img, toDouble(line, arg(1))); return k + 2; }
    if (op == "outline") { img = outlined(img, colour(line, arg(1))); return k + 2; }
    if (op == "crop") {
      img = cropped(img, toInt(line, arg(1)), toInt(line, arg(2)), positive(line, arg(3)),
                    positive(line, arg(4)));
      return k + 5;
    }
    if (op == "resize") {
      img = resized(img, positive(line, arg(1)), positive(line, arg(2)));
      return k + 3;
    }
    fail(line, "unknown operation '" + op + "'");
  }

  void animation(const SourceLine& line, const std::vector<std::string>& t) {
    // The name and the tile make two tokens and each frame adds two, so a valid line has an even
    // count of at least 4.
    if (t.size() < 4 || t.size() % 2 != 0)
      fail(line, "animation TILE FRAME MS [FRAME MS …]");
    TileAnimation a{t[1], {}};
    for (std::size_t k = 2; k + 1 < t.size(); k += 2)
      a.frames.emplace_back(t[k], positive(line, t[k + 1]));
    doc_.animations.push_back(std::move(a));
    // Kept in step with doc_.animations: checkAnimations() uses the same index for both to report
    // the right line.
    animationLines_.push_back(line);
  }

  void checkAnimations() const {
    for (std::size_t i = 0; i < doc_.animations.size(); ++i) {
      const auto& a = doc_.animations[i];
      auto check = [&](const std::string& n) {
        const Frame* f = doc_.find(n);
        // Parts are refused as well as unknown names, because they are not written out.
        if (!f || !f->emitted) fail(animationLines_[i], "no emitted tile named '" + n + "'");
      };
      check(a.tile);
      for (const auto& [n, ms] : a.frames) check(n);
    }
  }

  std::vector<SourceLine> lines_;
  // Index of the next unread line, advanced by run() and nextLine(); run() therefore resumes right
  // after a block's `end`.
  std::size_t pos_ = 0;
  ArtDocument doc_;
  int defaultW_ = 16, defaultH_ = 16;
  double pivotX_ = 0.5, pivotY_ = 0.0;
  std::vector<SourceLine> animationLines_;
};

}  // namespace

// Linear search; the pointer is valid only until frames changes. During parsing it sees just the
// frames finished so far.
const Frame* ArtDocument::find(const std::string& frameName) const {
  for (const Frame& f : frames)
    if (f.name == frameName) return &f;
  return nullptr;
}

// The pointers refer to this document's own frames, so it must outlive them and its frame list
// must stay unchanged.
std::vector<const Frame*> ArtDocument::emittedFrames() const {
  std::vector<const Frame*> out;
  for (const Frame& f : frames)
    if (f.emitted) out.push_back(&f);
  return out;
}

ArtDocument parseArt(const std::string& text, const std::string& sourceName,
                     const std::filesystem::path& includeDir, const std::string& documentName) {
  std::vector<SourceLine> lines;
  appendLines(lines, text, sourceName, includeDir, 0);
  return Parser(std::move(lines), documentName).run();
}

ArtDocument loadArtFile(const std::filesystem::path& path) {
  // The stem keeps a `tiles_` prefix, which the Parser constructor needs to recognise a tileset
  // and then removes.
  return parseArt(readFile(path), path.string(), path.parent_path(), path.stem().string());
}

}  // namespace lumbre::pixelart
