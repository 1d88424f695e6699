/*
 * Executes the commands of a `draw` block one after another on a single image that starts
 * transparent. runCanvas splits each line into tokens, wraps them in a Command that converts
 * arguments and reports errors, and lets runOne pick the drawing routine. Shapes go pixel by pixel
 * through Painter::plot, where the wrap and mode settings take effect, while commands such as
 * `outline` and `shadow` rework the whole picture. Order matters, because those commands and the
 * `masked` options see only what has been drawn before them.
 */
#include "Canvas.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "FrameOps.hpp"
#include "PixelFont.hpp"

namespace lumbre::pixelart {

namespace {

// Draws on the canvas, optionally wrapping x so that the picture tiles horizontally.
class Painter {
 public:
  explicit Painter(Image& image) : image_(image) {}
  // Both switches start off for each canvas and stay as set until the next `wrap` or `mode`
  // command.
  bool wrap = false;
  bool setMode = false;  // `mode set`: pixels are replaced (so `none` erases) instead of blended

  void plot(int x, int y, Rgba c) {
    // The second addition is needed because % keeps the sign: at width 16, x = -3 gives -3, then
    // 13. Only x wraps, so y is passed on as it is.
    if (wrap) x = ((x % image_.width()) + image_.width()) % image_.width();
    if (setMode)
      image_.set(x, y, c);
    else
      image_.blend(x, y, c);
  }
  // Covers x to x + w - 1 and y to y + h - 1; a zero or negative size draws nothing.
  void rect(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) plot(i, j, c);
  }
  void line(int x0, int y0, int x1, int y1, Rgba c) {
    // Bresenham: exact, symmetric pixel lines.
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    // dy is kept negative so that one error term serves both axes and all directions. From (0,0)
    // to (3,1), err starts at 2 and the pixels are (0,0), (1,0), (2,1) and (3,1). Both ends are
    // drawn, and equal ends give one pixel.
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
      plot(x0, y0, c);
      if (x0 == x1 && y0 == y1) break;
      const int e2 = 2 * err;
      if (e2 >= dy) { err += dy; x0 += sx; }
      if (e2 <= dx) { err += dx; y0 += sy; }
    }
  }
  void ellipse(int cx, int cy, int rx, int ry, Rgba c, bool filledShape) {
    // The extra half pixel makes the shape 2 * rx + 1 wide around a centre pixel, and lets radius
    // 0 draw one pixel instead of dividing by zero.
    const double rx2 = (rx + 0.5) * (rx + 0.5), ry2 = (ry + 0.5) * (ry + 0.5);
    auto inside = [&](int i, int j) { return (i * i) / rx2 + (j * j) / ry2 <= 1.0; };
    for (int j = -ry; j <= ry; ++j)
      for (int i = -rx; i <= rx; ++i) {
        if (!inside(i, j)) continue;
        // An outline pixel is one with at least one of its four neighbours outside. With both
        // radii 1 the shape is a 3 × 3 block, and the outline leaves out just its centre.
        if (!filledShape && inside(i - 1, j) && inside(i + 1, j) && inside(i, j - 1) &&
            inside(i, j + 1))
          continue;
        plot(cx + i, cy + j, c);
      }
  }
  Image& image() { return image_; }

 private:
  Image& image_;
};

// Mixes alpha along with the colours; t = 0 gives a and t = 1 gives b. Halfway from 0 to 255 is
// 127.5, which lround takes to 128.
Rgba lerp(Rgba a, Rgba b, double t) {
  auto mix = [t](int x, int y) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::lround(x + (y - x) * t)), 0, 255));
  };
  return Rgba{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

// Holds references only, so it must not outlive the line and tokens in runCanvas's loop.
struct Command {
  const SourceLine& line;
  const std::vector<std::string>& args;  // args[0] is the command name
  const CanvasContext& context;

  // Checks for at least n arguments, leaving room for options. Call it before the accessors below:
  // their at() would otherwise throw std::out_of_range without naming the source line.
  void need(std::size_t n) const {
    if (args.size() < n + 1)
      fail(line, "'" + args[0] + "' needs " + std::to_string(n) + " arguments");
  }
  int i(std::size_t k) const { return toInt(line, args.at(k)); }
  double d(std::size_t k) const { return toDouble(line, args.at(k)); }
  Rgba c(std::size_t k) const { return toColour(line, args.at(k), *context.palette); }
  const Image& image(std::size_t k) const {
    const Image* img = context.findImage(args.at(k));
    if (!img) fail(line, "no frame or part named '" + args.at(k) + "' defined before this line");
    return *img;
  }
};

void bands(Painter& p, const Command& cmd) {
  cmd.need(5);
  const int y0 = cmd.i(1), y1 = cmd.i(2), n = std::max(1, cmd.i(5));
  const Rgba from = cmd.c(3), to = cmd.c(4);
  bool dither = false, masked = false;
  for (std::size_t k = 6; k < cmd.args.size(); ++k) {
    if (cmd.args[k] == "dither") dither = true;
    else if (cmd.args[k] == "masked") masked = true;
    else fail(cmd.line, "bands options are 'dither' and 'masked'");
  }
  Image& img = p.image();
  for (int y = y0; y < y1; ++y) {
    // Position of the row measured in bands. For 20 rows and 4 bands, row 4 gives 0.8: band 0,
    // four fifths of the way through.
    const double f = static_cast<double>(y - y0) / std::max(1, y1 - y0) * n;
    int band = std::min(n - 1, static_cast<int>(f));
    const double frac = f - band;
    for (int x = 0; x < img.width(); ++x) {
      int b = band;
      // In the last quarter of a band every other pixel takes the next band's colour, forming a
      // checkerboard; the last band has no successor.
      if (dither && band + 1 < n && frac > 0.75 && (x + y) % 2 == 0) ++b;
      // Dividing by n - 1 gives the first band exactly `from` and the last exactly `to`. A single
      // band would divide by zero, so it uses `from`.
      const Rgba c = lerp(from, to, n == 1 ? 0.0 : static_cast<double>(b) / (n - 1));
      // Masked pixels are written directly and not through plot, so the `mode` setting does not
      // affect them.
      if (!masked) {
        p.plot(x, y, c);
      } else if (img.contains(x, y) && img.at(x, y).opaque()) {
        // Recolours the picture already drawn, keeping its alpha.
        img.at(x, y) = Rgba{c.r, c.g, c.b, img.at(x, y).a};
      }
    }
  }
}

void ridge(Painter& p, const Command& cmd) {
  cmd.need(5);
  const int base = cmd.i(1);
  const Rgba colour = cmd.c(2);
  const std::uint32_t seed = toSeed(cmd.line, cmd.args[3]);
  // Four tokens come before the terms: the name, base, colour and seed.
  if ((cmd.args.size() - 4) % 2 != 0) fail(cmd.line, "ridge terms come in pairs: amplitude cycles");
  const Image& img = p.image();
  for (int x = 0; x < img.width(); ++x) {
    double y = base;
    for (std::size_t k = 4, term = 0; k + 1 < cmd.args.size(); k += 2, ++term) {
      const double amp = cmd.d(k);
      const double cycles = cmd.i(k + 1);  // whole cycles across the width: tiles seamlessly
      // The phase comes from the term's number and the seed, not from x, so all columns sample the
      // same waves.
      const double phase = pixelHash(static_cast<int>(term), 7, seed) * 2.0 * std::numbers::pi;
      // Subtracted because y grows downwards: a positive sine raises the ridge. With base 40 and
      // one term of amplitude 5, the top runs between 35 and 45.
      y -= amp * std::sin(2.0 * std::numbers::pi * cycles * x / img.width() + phase);
    }
    // Fills from the ridge line down to the bottom edge.
    for (int j = static_cast<int>(std::lround(y)); j < img.height(); ++j) p.plot(x, j, colour);
  }
}

void noise(Painter& p, const Command& cmd) {
  cmd.need(7);
  const int x0 = cmd.i(1), y0 = cmd.i(2), w = cmd.i(3), h = cmd.i(4);
  const Rgba colour = cmd.c(5);
  const double density = cmd.d(6);
  const std::uint32_t seed = toSeed(cmd.line, cmd.args[7]);
  // `masked` keeps the specks on pixels already drawn (texture inside a shape).
  const bool masked = cmd.args.size() > 8 && cmd.args[8] == "masked";
  if (cmd.args.size() > 8 && !masked) fail(cmd.line, "the noise option is 'masked'");
  const Image& img = p.image();
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      // Hashes canvas coordinates, not offsets in the rectangle, so moving the rectangle uncovers
      // another part of the same speck field. A higher density keeps the old specks and adds more.
      if (pixelHash(x, y, seed) >= density) continue;
      if (masked && !(img.contains(x, y) && img.at(x, y).opaque())) continue;
      p.plot(x, y, colour);
    }
}

void stamp(Painter& p, const Image& src, int x, int y, bool mirror, int scale = 1) {
  const Image img = mirror ? mirrored(src) : src;
  for (int j = 0; j < img.height() * scale; ++j)
    for (int i = 0; i < img.width() * scale; ++i) {
      // Integer division repeats each source pixel scale times both ways: at scale 3, columns 0 to
      // 2 all read source column 0.
      const Rgba c = img.at(i / scale, j / scale);
      // Pixels that are not opaque() are skipped even in `mode set`, so a stamp does not erase
      // around its shape; `pattern` does in that mode.
      if (c.opaque()) p.plot(x + i, y + j, c);
    }
}

// `stamp NAME X Y [mirror] [scale N]`
void stampCommand(Painter& p, const Command& cmd) {
  cmd.need(3);
  bool mirror = false;
  int scale = 1;
  for (std::size_t k = 4; k < cmd.args.size(); ++k) {
    if (cmd.args[k] == "mirror") {
      mirror = true;
    } else if (cmd.args[k] == "scale" && k + 1 < cmd.args.size()) {
      // ++k consumes the number, so the loop does not take it for an option. Values below 1 count
      // as 1.
      scale = std::max(1, cmd.i(++k));
    } else {
      fail(cmd.line, "stamp options are 'mirror' and 'scale N'");
    }
  }
  stamp(p, cmd.image(1), cmd.i(2), cmd.i(3), mirror, scale);
}

// `pattern NAME X Y W H`: the part repeated over the rectangle, starting at its top-left.
void pattern(Painter& p, const Command& cmd) {
  cmd.need(5);
  const Image& src = cmd.image(1);
  const int x0 = cmd.i(2), y0 = cmd.i(3), w = cmd.i(4), h = cmd.i(5);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgba c = src.at(x % src.width(), y % src.height());
      if (c.opaque() || p.setMode) p.plot(x0 + x, y0 + y, c);
    }
}

void scatter(Painter& p, const Command& cmd) {
  cmd.need(7);
  const Image& src = cmd.image(1);
  const int count = cmd.i(2);
  const std::uint32_t seed = toSeed(cmd.line, cmd.args[3]);
  const int x0 = cmd.i(4), y0 = cmd.i(5), w = cmd.i(6), h = cmd.i(7);
  for (int k = 0; k < count; ++k) {
    // Each value uses its own second hash argument, so x, y and mirroring are drawn separately.
    // The k-th stamp depends only on k and the seed, so raising the count adds stamps without
    // moving earlier ones. The position is the stamp's top-left corner.
    const int x = x0 + static_cast<int>(pixelHash(k, 1, seed) * w);
    const int y = y0 + static_cast<int>(pixelHash(k, 2, seed) * h);
    stamp(p, src, x, y, pixelHash(k, 3, seed) < 0.5);
  }
}

void roundRect(Painter& p, const Command& cmd) {
  cmd.need(6);
  const int x = cmd.i(1), y = cmd.i(2), w = cmd.i(3), h = cmd.i(4), r = cmd.i(5);
  const Rgba colour = cmd.c(6);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      // Distance into the corner square, measured from the corner's circle centre.
      const int cx = i < r ? r - i : (i >= w - r ? i - (w - 1 - r) : 0);
      const int cy = j < r ? r - j : (j >= h - r ? j - (h - 1 - r) : 0);
      // Only pixels inside a corner square have both cx and cy above 0; the 0.5 measures to pixel
      // centres. With r = 3 the corner pixel gives 6.25 + 6.25 = 12.5, over 9, and is cut, while
      // its neighbour gives 6.25 + 2.25 = 8.5 and stays.
      if (cx > 0 && cy > 0 && (cx - 0.5) * (cx - 0.5) + (cy - 0.5) * (cy - 0.5) > r * r) continue;
      p.plot(x + i, y + j, colour);
    }
}

void runOne(Painter& p, const Command& cmd) {
  const std::string& name = cmd.args[0];
  Image& img = p.image();
  if (name == "fill") {
    cmd.need(1);
    p.rect(0, 0, img.width(), img.height(), cmd.c(1));
  } else if (name == "rect") {
    cmd.need(5);
    p.rect(cmd.i(1), cmd.i(2), cmd.i(3), cmd.i(4), cmd.c(5));
  } else if (name == "box") {
    cmd.need(5);
    const int x = cmd.i(1), y = cmd.i(2), w = cmd.i(3), h = cmd.i(4);
    const Rgba c = cmd.c(5);
    p.rect(x, y, w, 1, c);
    p.rect(x, y + h - 1, w, 1, c);
    // The sides leave out the top and bottom rows, so a translucent colour is not blended twice at
    // the corners.
    p.rect(x, y + 1, 1, h - 2, c);
    p.rect(x + w - 1, y + 1, 1, h - 2, c);
  } else if (name == "roundrect") {
    roundRect(p, cmd);
  } else if (name == "line") {
    cmd.need(5);
    p.line(cmd.i(1), cmd.i(2), cmd.i(3), cmd.i(4), cmd.c(5));
  } else if (name == "disc" || name == "ring") {
    // `disc CX CY R C` or, for an ellipse outline or fill, `ring CX CY RX RY C`.
    cmd.need(4);
    // args counts the name too: five tokens mean one radius used for both axes, six mean separate
    // radii.
    if (cmd.args.size() > 5)
      p.ellipse(cmd.i(1), cmd.i(2), cmd.i(3), cmd.i(4), cmd.c(5), name == "disc");
    else
      p.ellipse(cmd.i(1), cmd.i(2), cmd.i(3), cmd.i(3), cmd.c(4), name == "disc");
  } else if (name == "ellipse") {
    cmd.need(5);
    p.ellipse(cmd.i(1), cmd.i(2), cmd.i(3), cmd.i(4), cmd.c(5), true);
  } else if (name == "bands") {
    bands(p, cmd);
  } else if (name == "ridge") {
    ridge(p, cmd);
  } else if (name == "noise") {
    noise(p, cmd);
  } else if (name == "checker") {
    cmd.need(5);
    // Parity uses canvas coordinates, so neighbouring checker areas line up.
    const int x0 = cmd.i(1), y0 = cmd.i(2);
    for (int y = y0; y < y0 + cmd.i(4); ++y)
      for (int x = x0; x < x0 + cmd.i(3); ++x)
        if ((x + y) % 2 == 0) p.plot(x, y, cmd.c(5));
  } else if (name == "stamp") {
    stampCommand(p, cmd);
  } else if (name == "pattern") {
    pattern(p, cmd);
  } else if (name == "pixel") {
    cmd.need(3);
    p.plot(cmd.i(1), cmd.i(2), cmd.c(3));
  } else if (name == "mode") {
    cmd.need(1);
    if (cmd.args[1] != "set" && cmd.args[1] != "blend") fail(cmd.line, "mode is 'set' or 'blend'");
    p.setMode = cmd.args[1] == "set";
  } else if (name == "scatter") {
    scatter(p, cmd);
  } else if (name == "text") {
    cmd.need(5);
    // Draws straight on the image, so `mode` has no influence here and wrapping has to be passed
    // along.
    drawText(img, cmd.i(1), cmd.i(2), cmd.args[5], cmd.c(3), cmd.i(4), p.wrap);
  } else if (name == "outline") {
    cmd.need(1);
    // Assigns into the same Image object, so the Painter's reference remains valid for later
    // commands.
    img = outlined(img, cmd.c(1), p.wrap);
  } else if (name == "shadow") {
    cmd.need(3);
    // Takes the silhouette of everything drawn so far, stamps it shifted on an empty image and
    // puts the picture back on top. Anything drawn later casts no shadow.
    const Image shade = silhouette(img, cmd.c(3));
    Image under(img.width(), img.height());
    Painter sp(under);
    sp.wrap = p.wrap;
    stamp(sp, shade, cmd.i(1), cmd.i(2), false);
    under.draw(img, 0, 0);
    img = under;
  } else if (name == "replace") {
    cmd.need(2);
    img = replaced(img, cmd.c(1), cmd.c(2));
  } else if (name == "wrap") {
    cmd.need(1);
    p.wrap = cmd.args[1] == "on";
  } else {
    fail(cmd.line, "unknown drawing command '" + name + "'");
  }
}

}  // namespace

Image runCanvas(int width, int height, const std::vector<SourceLine>& commands,
                const CanvasContext& context) {
  Image image(width, height);
  Painter painter(image);
  for (const SourceLine& line : commands) {
    const auto args = tokenize(line);
    // runOne reads args[0], so a line without tokens must not reach it.
    if (args.empty()) continue;
    runOne(painter, Command{line, args, context});
  }
  return image;
}

}  // namespace lumbre::pixelart
