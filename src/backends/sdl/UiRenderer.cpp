/*
 * Turns laid-out interface elements into textured quads for the sprite batch. Draw walks the
 * elements in order and passes each box to the image, label or touch-control path, then puts the
 * focus frame on top of them all. Before that, SplitBackdrop can reorder a list so that its
 * leading pictures are drawn separately at the art's resolution. Draw stores the two scales the
 * helpers share: pixelScale_ picks the resolution of text, placeScale_ turns logical boxes into
 * target coordinates. The helpers are therefore meaningful only while Draw runs.
 */
#include "backends/sdl/UiRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace lumbre::sdl {

namespace {

// Interface art is drawn 4 logical pixels per art pixel, like the world at its default zoom.
constexpr float kArtScale = 4;
// Text stands out from any panel or sky: a dark ink rim all round, as pixel-art lettering has,
// and a drop shadow below it.
constexpr float kOutlinePx = 2;       // logical pixels
constexpr float kShadowOffset = 4;    // logical pixels
constexpr float kShadowAlpha = 0.6f;
constexpr float kHeldAlpha = 0.85f;
// The keyboard / gamepad focus: a bright frame just outside the focused button.
constexpr float kFocusGapPx = 3;
constexpr float kFocusLinePx = 5;
constexpr Color kFocusColor{1.0f, 0.86f, 0.3f, 1};

using engine::UiBox;

Corners Part(float x, float y, float w, float h) { return RectCorners(x, y, w, h); }

}  // namespace

void UiRenderer::Draw(std::span<const engine::UiElement> elements, float pixelScale, float placeScale) {
    // Text divides by this scale, so zero or a negative value is replaced by 1.
    pixelScale_ = pixelScale > 0 ? pixelScale : 1;
    // Images and the focus frame apply placeScale_, while labels and touch controls are placed in
    // plain logical pixels. A scale other than 1 thus suits lists without text or controls, such
    // as the backdrop SplitBackdrop picks.
    placeScale_ = placeScale;
    std::optional<UiBox> focus;
    for (const engine::UiElement& e : elements) {
        const GameObject& o = *e.object;
        if (auto* image = o.GetComponent<Image>(); image && image->enabled()) DrawImage(*image, e.box);
        if (auto* label = o.GetComponent<Label>(); label && label->enabled()) DrawLabel(*label, e.box);
        if (auto* controls = o.GetComponent<TouchControls>(); controls && controls->enabled() && controls->shown())
            DrawControls(*controls);
        // The box is only remembered here, because an element drawn later could cover the frame.
        // If several buttons have the focused look, the last one gets it.
        if (auto* button = o.GetComponent<Button>(); button && button->enabled() && button->focusedLook) focus = e.box;
    }
    if (focus) DrawFocus(*focus);
}

void UiRenderer::DrawFocus(const UiBox& logicalBox) {
    const UiBox box{logicalBox.x * placeScale_, logicalBox.y * placeScale_, logicalBox.w * placeScale_,
                    logicalBox.h * placeScale_};
    const float g = kFocusGapPx * placeScale_, t = kFocusLinePx * placeScale_;
    // The outer edge lies gap plus line outside the box on each side. At placeScale_ 1 a box at x
    // = 50 that is 100 wide gets a frame at x = 42 that is 116 wide.
    const float x = box.x - g - t, y = box.y - g - t, w = box.w + 2 * (g + t), h = box.h + 2 * (g + t);
    const Texture& white = textures_.white();
    const SDL_Color color = ToSdl(kFocusColor);
    const Corners source = Part(0, 0, float(white.w), float(white.h));
    // The top and bottom bars take the corners and the side bars fit between them, so no pixel of
    // the frame is blended twice.
    for (const Corners& edge : {RectCorners(x, y, w, t), RectCorners(x, y + h - t, w, t), RectCorners(x, y + t, t, h - 2 * t),
                                RectCorners(x + w - t, y + t, t, h - 2 * t)})
        batch_.Quad(white, SDL_BLENDMODE_BLEND, edge, source, color);
}

// Works in two steps: it first checks that the list opens with enough full-screen pictures to be
// worth splitting, then sorts the elements into backdrop and rest, keeping the order within each.
// A result of 0 from the first step leaves the list untouched.
std::size_t UiRenderer::SplitBackdrop(std::vector<engine::UiElement>& elements, float artScale) {
    constexpr float kScreens = 2, kScreenArea = float(engine::kLogicalWidth) * float(engine::kLogicalHeight);
    // Positions are compared in art pixels with a small tolerance for rounding. With an artScale
    // of 4, 12 lies on the grid (3 art pixels) and 13 does not (3.25).
    auto onGrid = [artScale](float v) { return std::abs(v / artScale - std::round(v / artScale)) < 1e-3f; };
    // An opaque-tinted picture shown whole at exactly the art's scale on its pixel grid, without
    // text or controls on its object: at the art's resolution it is the same picture.
    auto artPicture = [&](const engine::UiElement& e) {
        const GameObject& o = *e.object;
        const auto* image = o.GetComponent<Image>();
        const auto* label = o.GetComponent<Label>();
        const auto* controls = o.GetComponent<TouchControls>();
        // A tinted alpha below 1, a partial fill or another fit rules a picture out, and so does
        // an enabled label or touch control on the same object, since the whole element moves
        // together.
        if (!image || !image->enabled() || !image->sprite || image->fit != ImageFit::Stretch || image->fill < 1 ||
            image->color.a < 1 || (label && label->enabled()) || (controls && controls->enabled()))
            return false;
        const SpriteFrame& f = *image->sprite;
        const bool wholeScale = std::abs(e.box.w - float(f.w) * artScale) < 1e-3f &&
                                std::abs(e.box.h - float(f.h) * artScale) < 1e-3f;
        // A picture whose box has at least a screen's area is accepted at any scale; a smaller one
        // must match its frame's size times artScale.
        return onGrid(e.box.x) && onGrid(e.box.y) && (wholeScale || e.box.w * e.box.h >= kScreenArea);
    };
    // An enabled button does not count towards the opening pictures, though it may still join the
    // backdrop in the second step.
    auto fullPicture = [&](const engine::UiElement& e) {
        const auto* button = e.object->GetComponent<Button>();
        return artPicture(e) && e.box.w * e.box.h >= kScreenArea && !(button && button->enabled());
    };
    auto drawsNothing = [](const engine::UiElement& e) {
        const GameObject& o = *e.object;
        const auto* image = o.GetComponent<Image>();
        const auto* label = o.GetComponent<Label>();
        const auto* controls = o.GetComponent<TouchControls>();
        return !(image && image->enabled()) && !(label && label->enabled()) && !(controls && controls->enabled());
    };
    float area = 0;
    // The run ends at the first element that draws something other than a full picture. Elements
    // that draw nothing are stepped over and add no area.
    for (std::size_t n = 0; n < elements.size() && (drawsNothing(elements[n]) || fullPicture(elements[n])); ++n)
        if (!drawsNothing(elements[n])) area += elements[n].box.w * elements[n].box.h;
    // One picture exactly a screen large adds up to 1 screen and returns 0; two of them reach the
    // limit of 2.
    if (area < kScreens * kScreenArea) return 0;
    // A picture joins the backdrop when nothing drawn before it stays at the window's resolution
    // under it: drawing it first then changes nothing.
    auto overlap = [](const UiBox& a, const UiBox& b) {
        // The comparisons are strict, so boxes that merely share an edge do not overlap.
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    std::vector<engine::UiElement> backdrop, rest;
    for (const engine::UiElement& e : elements) {
        if (drawsNothing(e)) continue;  // a canvas or a group: nothing of its own to draw
        // Only elements already in rest matter, as the backdrop keeps its own order. A picture
        // held back here joins rest and so can hold back later pictures that overlap it.
        const bool covered = std::any_of(rest.begin(), rest.end(), [&](const auto& r) { return overlap(r.box, e.box); });
        (artPicture(e) && !covered ? backdrop : rest).push_back(e);
    }
    // The count is taken before the move below empties backdrop.
    const std::size_t n = backdrop.size();
    elements = std::move(backdrop);
    elements.insert(elements.end(), rest.begin(), rest.end());
    return n;
}

void UiRenderer::DrawImage(const Image& image, const UiBox& logicalBox) {
    const UiBox box{logicalBox.x * placeScale_, logicalBox.y * placeScale_, logicalBox.w * placeScale_,
                    logicalBox.h * placeScale_};
    const float artScale = kArtScale * placeScale_;  // target pixels per art pixel
    // An enabled button may replace both sprite and tint for its current state; without one the
    // image's own sprite is used.
    Button::Look look{image.sprite, {}};
    if (const auto* button = image.GetComponent<Button>(); button && button->enabled()) look = button->look(image.sprite);
    const SDL_Color color = ToSdl(image.color * look.tint);
    const float fill = Clamp(image.fill, 0.0f, 1.0f);
    const Texture& tex = look.sprite ? textures_.Get(look.sprite->image) : textures_.white();
    // Covers a picture that could not be loaded as well as an empty fill, so the code below has a
    // texture and a positive width share.
    if (!tex || fill <= 0) return;
    // An image without a sprite is a plain rectangle: the white texture takes on the colour.
    if (!look.sprite) {
        batch_.Quad(tex, SDL_BLENDMODE_BLEND, RectCorners(box.x, box.y, box.w * fill, box.h),
                    Part(0, 0, float(tex.w), float(tex.h)), color);
        return;
    }
    const SpriteFrame& f = *look.sprite;
    const float fx = float(f.x), fy = float(f.y), fw = float(f.w), fh = float(f.h);
    // A part of the picture that is opaque throughout, in an opaque colour, needs no blending.
    const AlphaCoverage& coverage = textures_.Coverage(f.image);
    // Coverage is asked in whole picture pixels, so a part starting between pixels is blended. The
    // far edge is rounded up to count a partly used pixel: x = 8 with w = 5.5 checks 6 columns, 8
    // to 13.
    auto blendFor = [&](float x, float y, float w, float h) {
        const bool opaque = color.a == 255 && x == std::floor(x) && y == std::floor(y) &&
                            coverage.Opaque(int(x), int(y), int(std::ceil(x + w)) - int(x), int(std::ceil(y + h)) - int(y));
        return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    };
    switch (image.fit) {
        case ImageFit::Stretch:
            // The fill cuts the screen box and the source alike, so the picture is uncovered
            // rather than squeezed: a fill of 0.25 on a 64-pixel frame shows its left 16 pixels at
            // their usual size.
            batch_.Quad(tex, blendFor(fx, fy, fw * fill, fh), RectCorners(box.x, box.y, box.w * fill, box.h),
                        Part(fx, fy, fw * fill, fh), color);
            break;
        case ImageFit::NineSlice: {
            // The frame is built for the filled width, so the right border stays whole and moves
            // with the end of the fill.
            const float w = box.w * fill;
            // The border is held to half the frame so that opposite slices never cross in the
            // source: a border of 10 on a 16-pixel frame becomes 8.
            const float b = std::min({float(image.border), fw / 2, fh / 2});
            // The same limit applies on screen. A border of 6 art pixels wants 24 at artScale 4,
            // but a filled width of 30 leaves it 15.
            const float bs = std::min({b * artScale, w / 2, box.h / 2});
            const float xs[] = {box.x, box.x + bs, box.x + w - bs, box.x + w};
            const float ys[] = {box.y, box.y + bs, box.y + box.h - bs, box.y + box.h};
            const float us[] = {fx, fx + b, fx + fw - b, fx + fw};
            const float vs[] = {fy, fy + b, fy + fh - b, fy + fh};
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 3; ++col) {
                    // The corners keep the border's scale, the edges stretch along one axis and
                    // the centre along both.
                    const float u = us[col], v = vs[row], du = us[col + 1] - u, dv = vs[row + 1] - v;
                    batch_.Quad(tex, blendFor(u, v, du, dv),
                                RectCorners(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]),
                                Part(u, v, du, dv), color);
                }
            break;
        }
        case ImageFit::Tile: {
            const float tw = fw * artScale, th = fh * artScale, right = box.x + box.w * fill;
            for (float y = box.y; y < box.y + box.h; y += th)
                for (float x = box.x; x < right; x += tw) {
                    // The last tile in a row or column is cut, not squeezed. A 16-pixel frame at
                    // artScale 4 fills a width of 150 with 64, 64 and 22, and the last tile takes
                    // 22 / 4 = 5.5 pixels of the source.
                    const float w = std::min(tw, right - x), h = std::min(th, box.y + box.h - y);
                    batch_.Quad(tex, blendFor(fx, fy, w / artScale, h / artScale), RectCorners(x, y, w, h),
                                Part(fx, fy, w / artScale, h / artScale), color);
                }
            break;
        }
    }
}

// Renders at target pixels and reports back in logical ones. At pixelScale_ 1.5 a size of 20 is
// rendered at 30 with a 3-pixel rim, and the rim returned is 2. The result refers to a texture
// kept by the TextRenderer, so it is meant to be used at once.
UiRenderer::PlacedText UiRenderer::Text(const std::string& text, int size, bool bold, TextAlign align, float wrapWidth,
                                        bool rimmed, bool fleeting) {
    // A wanted rim is at least one pixel wide, so it does not vanish on a small target: at
    // pixelScale_ 0.2 the rounding alone would give 0.
    const int rimPx = rimmed ? std::max(1, int(std::lround(kOutlinePx * pixelScale_))) : 0;
    const Texture& tex = text_.Get(text, int(std::lround(float(size) * pixelScale_)), bold, align,
                                   int(std::lround(wrapWidth * pixelScale_)), rimPx, fleeting);
    return {tex, Vec2{float(tex.w), float(tex.h)} * (1 / pixelScale_), float(rimPx) / pixelScale_};
}

void UiRenderer::DrawLabel(const Label& label, const UiBox& box) {
    // The typed path needs text to be the beginning of layoutText, since it uses byte positions of
    // one in the other. Otherwise the text is laid out by itself.
    if (!label.layoutText.empty() && label.layoutText.starts_with(label.text)) {
        DrawTypedLabel(label, box);
        return;
    }
    // The shadow flag also asks for the dark rim.
    const PlacedText text = Text(label.text, label.fontSize, label.bold, label.align, box.w, label.shadow);
    if (!text.tex) return;
    const Vec2 letters = text.letters();
    // Alignment goes by the letters without the rim, so the rim does not push the text inwards
    // from the box's edge.
    DrawLabelText(label, text, Vec2{AlignedX(label.align, box, letters.x), box.y + (box.h - letters.y) / 2});
}

void UiRenderer::DrawTypedLabel(const Label& label, const UiBox& box) {
    // Rounded exactly as in Text, so the widths measured here fit the letters rendered there.
    const int size = int(std::lround(float(label.fontSize) * pixelScale_));
    const TextLayout& layout = text_.Layout(label.layoutText, size, label.bold, int(std::lround(box.w * pixelScale_)));
    const float lineSkip = float(layout.lineSkip) / pixelScale_;
    // The block is centred by the height of the complete text, which keeps the first lines still
    // while later ones are typed.
    float y = box.y + (box.h - float(layout.height) / pixelScale_) / 2;
    // Each line starts where the whole line will start and shows what is typed of it so far.
    for (const TextLayout::Line& line : layout.lines) {
        // For a line covering bytes 10 to 20 and 14 typed bytes, shown is 14 and four bytes are
        // drawn. A line not yet reached has shown <= begin and draws nothing.
        const std::size_t shown = std::min(line.end, label.text.size());
        if (shown > line.begin) {
            // A line still being typed changes every few frames: its passing lengths are not kept.
            const PlacedText text = Text(label.text.substr(line.begin, shown - line.begin), label.fontSize, label.bold,
                                         TextAlign::Left, 0, label.shadow, shown < line.end);
            if (text.tex)
                DrawLabelText(label, text, Vec2{AlignedX(label.align, box, float(line.width) / pixelScale_), y});
        }
        // Skipped lines still advance y, so an empty paragraph keeps its space.
        y += lineSkip;
    }
}

// With a box at x = 10 that is 100 wide and a width of 40, the line starts at 10, 40 or 70 for
// left, centre and right.
float UiRenderer::AlignedX(TextAlign align, const UiBox& box, float width) {
    if (align == TextAlign::Center) return box.x + (box.w - width) / 2;
    if (align == TextAlign::Right) return box.x + box.w - width;
    return box.x;
}

void UiRenderer::DrawLabelText(const Label& label, const PlacedText& text, Vec2 at) {
    const Corners source = Part(0, 0, float(text.tex.w), float(text.tex.h));
    // The texture begins one rim before the letters, so stepping back by the rim puts the letters
    // at the asked place.
    const Vec2 corner{at.x - text.rim, at.y - text.rim};
    if (label.shadow) {
        // The shadow's alpha follows the label's, so both fade together: at 0.5 the shadow has
        // 0.3. The black tint darkens letters and rim alike.
        const Color shadow{0, 0, 0, label.color.a * kShadowAlpha};
        batch_.Quad(text.tex, SDL_BLENDMODE_BLEND,
                    RectCorners(corner.x + kShadowOffset, corner.y + kShadowOffset, text.size.x, text.size.y), source,
                    ToSdl(shadow));
    }
    batch_.Quad(text.tex, SDL_BLENDMODE_BLEND, RectCorners(corner.x, corner.y, text.size.x, text.size.y), source,
                ToSdl(label.color));
}

// The caller makes sure that the sprite is set, as it is dereferenced at once.
void UiRenderer::DrawSprite(const SpriteRef& sprite, const UiBox& box, SDL_Color color) {
    const Texture& tex = textures_.Get(sprite->image);
    if (tex)
        batch_.Quad(tex, SDL_BLENDMODE_BLEND, RectCorners(box.x, box.y, box.w, box.h),
                    Part(float(sprite->x), float(sprite->y), float(sprite->w), float(sprite->h)), color);
}

void UiRenderer::DrawDisc(Vec2 centre, float radius, const SpriteRef& sprite, SDL_Color color) {
    const UiBox box{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
    // A sprite is stretched over the square around the disc, whatever its proportions.
    if (sprite) {
        DrawSprite(sprite, box, color);
        return;
    }
    const Texture& disc = textures_.disc();
    batch_.Quad(disc, SDL_BLENDMODE_BLEND, RectCorners(box.x, box.y, box.w, box.h),
                Part(0, 0, float(disc.w), float(disc.h)), color);
}

void UiRenderer::DrawText(const std::string& text, Vec2 centre, int size, SDL_Color color) {
    // Drawn without a rim, so the size of the texture can be centred directly.
    const PlacedText placed = Text(text, size, true, TextAlign::Center, 0);
    const Vec2 box = placed.size;
    if (placed.tex)
        batch_.Quad(placed.tex, SDL_BLENDMODE_BLEND, RectCorners(centre.x - box.x / 2, centre.y - box.y / 2, box.x, box.y),
                    Part(0, 0, float(placed.tex.w), float(placed.tex.h)), color);
}

void UiRenderer::DrawControls(const TouchControls& tc) {
    using Control = TouchControls::Control;
    const Color plate{0.1f, 0.1f, 0.15f, 1}, mark{1, 1, 1, 1};
    // A held control draws opaque, in its pressed sprite where it has one.
    auto look = [&tc](bool held, const SpriteRef& normal, const SpriteRef& pressed) {
        // A held control without pressed art keeps its normal sprite and shows the press by its
        // alpha alone.
        const SpriteRef& sprite = held && pressed ? pressed : normal;
        return std::pair{sprite, held ? kHeldAlpha : tc.opacity};
    };
    // The colour comes in by value, so plate and mark stay unchanged for the next control.
    auto tint = [](Color c, float alpha) {
        c.a *= alpha;
        return ToSdl(c);
    };
    // The pad: a round plate for each half, with an arrow pointing its way when drawn without art.
    const float r = std::min(tc.padSize.x / 4, tc.padSize.y / 2);
    // The halves are centred a quarter of the pad's width either side of its centre. A pad of 400
    // by 160 gets centres 100 away and a radius of min(100, 80) = 80, so the plates stay within
    // it.
    for (int side : {-1, 1}) {
        const bool held = side < 0 ? tc.leftHeld() : tc.rightHeld();
        const Vec2 c{tc.padCentre.x + side * tc.padSize.x / 4, tc.padCentre.y};
        const auto [sprite, alpha] = side < 0 ? look(held, tc.leftSprite, tc.leftPressedSprite)
                                              : look(held, tc.rightSprite, tc.rightPressedSprite);
        // Art is tinted white to keep its own colours; only a plain disc takes the plate colour.
        DrawDisc(c, r, sprite, tint(sprite ? mark : plate, alpha));
        if (!sprite) {
            // Multiplying by side mirrors one arrow for both halves. With r = 80, a is 36: the tip
            // lies 36 out from the centre, the back edge 21.6 behind it and 72 tall.
            const float a = r * 0.45f;
            batch_.Triangle(textures_.white(),
                            {SDL_FPoint{c.x + side * a, c.y}, SDL_FPoint{c.x - side * a * 0.6f, c.y - a},
                             SDL_FPoint{c.x - side * a * 0.6f, c.y + a}},
                            tint(mark, alpha));
        }
    }
    // The rows refer to sprites inside tc rather than copying them, which holds because the table
    // lives only for this call.
    const struct {
        Control control;
        Vec2 centre;
        const SpriteRef& sprite;
        const SpriteRef& pressed;
        const char* letter;
    } buttons[] = {{Control::A, tc.aCentre, tc.aSprite, tc.aPressedSprite, "A"},
                   {Control::B, tc.bCentre, tc.bSprite, tc.bPressedSprite, "B"}};
    for (const auto& b : buttons) {
        const auto [sprite, alpha] = look(tc.held(b.control), b.sprite, b.pressed);
        DrawDisc(b.centre, tc.buttonRadius, sprite, tint(sprite ? mark : plate, alpha));
        // Letters scale with the button: a radius of 50 gives size 40.
        if (!sprite) DrawText(b.letter, b.centre, int(tc.buttonRadius * 0.8f), tint(mark, alpha));
    }
}

}  // namespace lumbre::sdl
