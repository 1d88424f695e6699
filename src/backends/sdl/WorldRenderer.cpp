/*
 * Draws the world into a frame of fixed size, from a flat list of drawable components. Draw snaps
 * the camera to whole frame pixels, Collect brings the list up to date and sorts it, and DrawItem
 * sends each entry to the function for its kind. The list is gathered again only when the engine's
 * tree counter changes, while the sorting keys are read anew every frame. Each drawing function
 * works out places in world units and converts them through one Mapping built from the snapped
 * view.
 */
#include "backends/sdl/WorldRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <typeinfo>

#include "engine/presentation/UiLayout.hpp"
#include "platform/Light2D.hpp"
#include "platform/ParticleEmitter.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/TileLayer.hpp"

namespace lumbre::sdl {

namespace {

constexpr float kFrameW = WorldRenderer::kFrameWidth, kFrameH = WorldRenderer::kFrameHeight;
constexpr std::uint32_t kFlipH = 0x80000000u, kFlipV = 0x40000000u, kFlipD = 0x20000000u;
constexpr std::uint32_t kFlagBits = 0xF0000000u;  // the three flips and Tiled's hexagonal rotation bit

// Turns world units into frame pixels, with the camera's centre in the middle of the frame. World
// y points up and frame y down, hence the minus: at 16 ppu a point 2 right of and 1 above the
// centre lands 32 pixels right and 16 up.
struct Mapping {
    Vec2 centre;
    float ppu;
    SDL_FPoint operator()(Vec2 w) const {
        return {kFrameW / 2 + (w.x - centre.x) * ppu, kFrameH / 2 - (w.y - centre.y) * ppu};
    }
};

// Tests the box around the corners, so a rotated quad just past a corner of the frame may still
// pass. Quads that only touch the edge count as visible.
bool OnScreen(const Corners& c) {
    const auto [minX, maxX] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
    const auto [minY, maxY] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
    return maxX >= 0 && minX <= kFrameW && maxY >= 0 && minY <= kFrameH;
}

Corners FrameSource(const SpriteFrame& f) {
    return RectCorners(float(f.x), float(f.y), float(f.w), float(f.h));
}

// Where a parallax layer's origin is drawn: factor 1 moves with the world, 0 stays on screen.
Vec2 ParallaxOrigin(Vec2 position, Vec2 factor, Vec2 camera) {
    // With the camera at 10 and a factor of 0.25, an origin at 0 is drawn at 7.5: on screen it has
    // moved by 2.5 units where the world moved by 10.
    return {position.x + camera.x * (1 - factor.x), position.y + camera.y * (1 - factor.y)};
}

}  // namespace

void WorldRenderer::Draw(engine::Engine& engine, const engine::View& view, bool smoothScroll) {
    // The lower limit keeps the scale finite for a view of no height.
    pixelsPerUnit_ = float(kViewHeight) / (2 * std::max(view.halfHeight, 0.01f));
    // The camera moves in whole frame pixels, so the art stays on the pixel grid; the presenter
    // shifts the finished frame sideways by the rest to keep scrolling smooth. Rounding down
    // never shows anything above the camera's top edge (a sky that ends there).
    const Vec2 pixels = view.centre * pixelsPerUnit_;
    // A camera at 100.7 pixels across is drawn at 100, and the 0.7 goes to subPixel_ when
    // scrolling is smooth. The vertical remainder is dropped.
    const Vec2 whole{std::floor(pixels.x), std::floor(pixels.y)};
    view_ = view;
    // Replaced before anything is drawn, so culling, parallax and the Mapping all see the same
    // snapped camera.
    view_.centre = whole * (1 / pixelsPerUnit_);
    subPixel_ = smoothScroll ? pixels.x - whole.x : 0;
    Collect(engine);
    for (const Item& item : items_) DrawItem(item);
}

// The items hold plain pointers, and activity and enabled state are checked only while gathering.
// This relies on treeChanges() giving a new value whenever objects or components come, go or are
// switched on or off.
void WorldRenderer::Collect(engine::Engine& engine) {
    if (collectedAt_ != engine.treeChanges() || items_.empty()) Gather(engine);
    // Sorting keys change seldom, so last frame's order usually still holds.
    for (Item& item : items_) item.Refresh();
    // Checking first costs one pass over the list and saves the sort in the usual case.
    if (!std::is_sorted(items_.begin(), items_.end())) std::sort(items_.begin(), items_.end());
}

void WorldRenderer::Gather(engine::Engine& engine) {
    items_.clear();
    collectedAt_ = engine.treeChanges();
    for (GameObject* o : engine.AllObjects()) {
        if (!o->activeInHierarchy()) continue;
        for (const auto& owned : o->components()) {
            Component* c = owned.get();
            if (!c->enabled()) continue;
            // Every drawable class is final, so comparing the exact type is enough.
            const std::type_info& type = typeid(*c);
            // Both sorting keys start at 0 and are filled by Refresh; the third value is the
            // item's place in gathering order.
            Item item{0, 0, items_.size(), Kind::Sprite, c};
            if (type == typeid(SpriteRenderer)) item.kind = Kind::Sprite;
            else if (type == typeid(ParticleEmitter)) item.kind = Kind::Particles;
            else if (type == typeid(Light2D)) item.kind = Kind::Light;
            else if (type == typeid(TileLayer)) item.kind = Kind::Tiles;
            else if (type == typeid(BackgroundLayer)) item.kind = Kind::Background;
            else continue;
            items_.push_back(item);
        }
    }
}

// Only sprites have a sorting layer, so the other kinds keep the 0 set in Gather and are ordered
// by sortingOrder within that layer. The casts match because Gather set kind from the component's
// exact type.
void WorldRenderer::Item::Refresh() {
    switch (kind) {
        case Kind::Sprite: {
            const auto& s = static_cast<const SpriteRenderer&>(*component);
            layer = s.sortingLayer;
            order = s.sortingOrder;
            return;
        }
        case Kind::Particles: order = static_cast<const ParticleEmitter&>(*component).sortingOrder; return;
        case Kind::Light: order = static_cast<const Light2D&>(*component).sortingOrder; return;
        case Kind::Tiles: order = static_cast<const TileLayer&>(*component).sortingOrder; return;
        case Kind::Background: order = static_cast<const BackgroundLayer&>(*component).sortingOrder; return;
    }
}

namespace {

void DrawSprite(SpriteBatch& batch, TextureCache& textures, const Mapping& map, const SpriteRenderer& s) {
    if (!s.sprite) return;
    const SpriteFrame& f = *s.sprite;
    const Texture& tex = textures.Get(f.image);
    if (!tex) return;
    const GameObject& o = s.gameObject();
    const Vec3 scale = o.lossyScale();
    // The size in world units: a 32-pixel frame at 16 pixels per unit and scale 2 is 4 units wide.
    const float w = float(f.w) / f.pixelsPerUnit * scale.x, h = float(f.h) / f.pixelsPerUnit * scale.y;
    // The pivot is a share of the frame counted from its bottom left and becomes the local origin.
    // A pivot of (0.5, 0) puts left at -w / 2 and bottom at 0, so the object's position is at the
    // sprite's feet.
    const float left = -f.pivot.x * w, right = left + w, bottom = -f.pivot.y * h, top = bottom + h;
    const float angle = o.rotation() * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(angle), sn = std::sin(angle);
    const Vec2 at = o.position().xy();
    // Corners are turned about the pivot first and moved to the object's position afterwards; the
    // other way round the sprite would circle the world's origin.
    auto place = [&](float x, float y) { return map(at + Vec2{x * cs - y * sn, x * sn + y * cs}); };
    const Corners screen{place(left, top), place(right, top), place(right, bottom), place(left, bottom)};
    if (!OnScreen(screen)) return;
    // Flipping swaps the source corners and leaves the screen quad alone, so a flipped sprite
    // covers the same area around its pivot.
    Corners uv = FrameSource(f);
    if (s.flipX) FlipH(uv);
    if (s.flipY) FlipV(uv);
    batch.Quad(tex, s.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, screen, uv, ToSdl(s.color * s.materialColor));
}

void DrawParticles(SpriteBatch& batch, TextureCache& textures, const Mapping& map, const ParticleEmitter& e) {
    // Particles are white squares unless the emitter has a sprite that loads, so one with a
    // missing picture still shows.
    const Texture* tex = &textures.white();
    Corners uv = RectCorners(0, 0, float(tex->w), float(tex->h));
    if (e.sprite)
        if (const Texture& t = textures.Get(e.sprite->image); t) {
            tex = &t;
            uv = FrameSource(*e.sprite);
        }
    const SDL_BlendMode blend = e.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    for (const ParticleEmitter::Particle& p : e.particles()) {
        // sizeOf gives the full side in world units, and half of it in pixels is laid either side
        // of the centre. The quad is square whatever the sprite's proportions.
        const float half = e.sizeOf(p) * map.ppu / 2;
        const SDL_FPoint c = map(p.position);
        const Corners screen = RectCorners(c.x - half, c.y - half, 2 * half, 2 * half);
        if (OnScreen(screen)) batch.Quad(*tex, blend, screen, uv, ToSdl(e.colorOf(p)));
    }
}

void DrawLight(SpriteBatch& batch, TextureCache& textures, const Mapping& map, const Light2D& light) {
    const Texture& glow = textures.glow();
    const SDL_FPoint c = map(light.gameObject().position().xy());
    const float r = light.radius * map.ppu;
    const Corners screen = RectCorners(c.x - r, c.y - r, 2 * r, 2 * r);
    // Leaving at zero intensity also protects the division below, since passes would be 0.
    if (!OnScreen(screen) || light.intensity <= 0) return;
    // Additive passes of at most full strength each, so intensities above 1 still brighten.
    const int passes = static_cast<int>(std::ceil(light.intensity));
    Color color = light.color;
    // The passes share the intensity evenly: 2.5 takes 3 passes at about 0.83 each, which add up
    // to 2.5 times the colour's alpha.
    color.a *= light.intensity / float(passes);
    for (int i = 0; i < passes; ++i)
        batch.Quad(glow, SDL_BLENDMODE_ADD, screen, RectCorners(0, 0, float(glow.w), float(glow.h)), ToSdl(color));
}

// Picks the tileset with the highest firstGid not above gid, whatever their order in the list.
// With sets starting at 1 and 101, gid 50 belongs to the first and 105 to the second. The result
// is null when every set starts later.
const Tileset* TilesetOf(const TileLayer& layer, std::uint32_t gid) {
    const Tileset* found = nullptr;
    for (const Tileset& t : layer.tilesets)
        if (static_cast<std::uint32_t>(t.firstGid) <= gid && (!found || t.firstGid > found->firstGid)) found = &t;
    return found;
}

// The tiles of a layer in view. Tiles never overlap, so the fully opaque ones are drawn first
// without blending and the rest after them with it: the same picture for fewer blended pixels.
void DrawTiles(SpriteBatch& batch, TextureCache& textures, const Mapping& map, const engine::View& view,
               const TileLayer& layer) {
    const Vec2 origin = ParallaxOrigin(layer.gameObject().position().xy(), layer.parallax, view.centre);
    const float halfW = kFrameW / 2 / map.ppu, halfH = kFrameH / 2 / map.ppu;
    // A tile is one world unit wide, so columns are plain world distances from the origin. With
    // the origin at 0, the camera at 20 and halfW 15, columns 5 to 35 are visited, cut to the
    // layer's width.
    const int col0 = std::max(0, int(std::floor(view.centre.x - halfW - origin.x)));
    const int col1 = std::min(layer.width - 1, int(std::floor(view.centre.x + halfW - origin.x)));
    // Rows count downwards from the origin while world y points up, so the view's top edge gives
    // the first row: origin 10 and a top edge at 8 start at row 2.
    const int row0 = std::max(0, int(std::floor(origin.y - (view.centre.y + halfH))));
    const int row1 = std::min(layer.height - 1, int(std::floor(origin.y - (view.centre.y - halfH))));
    const SDL_Color tint = ToSdl(layer.tint);
    // The picture of the tileset last looked up: neighbouring tiles mostly share one.
    const Tileset* shown = nullptr;
    const Texture* tex = nullptr;
    const AlphaCoverage* coverage = nullptr;
    // Runs over the same tiles twice. The last tileset looked up is captured by reference and so
    // carries over from one pass to the next.
    auto pass = [&](bool opaquePass) {
        for (int row = row0; row <= row1; ++row)
            for (int col = col0; col <= col1; ++col) {
                const std::size_t index = static_cast<std::size_t>(row) * layer.width + col;
                // The index only grows during a pass, so the first one beyond a short gids list
                // ends the pass.
                if (index >= layer.gids.size()) return;
                const std::uint32_t raw = layer.gids[index];
                // The flags share the number with the tile: 0x80000005 is tile 5 flipped
                // horizontally. They must be masked off before the lookup, or the number would
                // match the wrong set.
                const std::uint32_t gid = raw & ~kFlagBits;
                if (gid == 0) continue;
                const Tileset* set = TilesetOf(layer, gid);
                // A set without columns is skipped, as the column count divides below.
                if (!set || set->columns <= 0) continue;
                if (set != shown) {
                    shown = set;
                    tex = &textures.Get(set->image);
                    coverage = &textures.Coverage(set->image);
                }
                if (!*tex) continue;
                const int local = static_cast<int>(gid) - set->firstGid;
                // With firstGid 101 and 8 columns, gid 113 is local 12: column 4, row 1. Tiles of
                // 16 pixels with spacing 1 and no margin then give sx = 68 and sy = 17.
                const int sx = set->margin + (local % set->columns) * (set->tileWidth + set->spacing);
                const int sy = set->margin + (local / set->columns) * (set->tileHeight + set->spacing);
                // A diagonal flip is drawn a shade off full strength (see SpriteBatch), so never opaque.
                const bool opaque = tint.a == 255 && !(raw & kFlipD) &&
                                    coverage->Opaque(sx, sy, set->tileWidth, set->tileHeight);
                // Each visible tile matches exactly one of the two passes, so none is drawn twice.
                // With a tint that is not fully opaque, the first pass draws nothing.
                if (opaque != opaquePass) continue;
                Corners uv = RectCorners(float(sx), float(sy), float(set->tileWidth), float(set->tileHeight));
                // The order matters: Tiled defines the diagonal flip as applied before the other
                // two, and the combination gives its rotations.
                if (raw & kFlipD) FlipDiagonal(uv);
                if (raw & kFlipH) FlipH(uv);
                if (raw & kFlipV) FlipV(uv);
                // The upper left corner of the cell: row 0 has its top edge at origin.y and
                // reaches one unit down.
                const SDL_FPoint tl = map({origin.x + float(col), origin.y - float(row)});
                // The quad is one unit square whatever the tile's size in the picture, so larger
                // tiles are scaled into their cell.
                batch.Quad(*tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND,
                           RectCorners(tl.x, tl.y, map.ppu, map.ppu), uv, tint);
            }
    };
    pass(true);
    pass(false);
}

// A background picture in bands of whole coverage blocks: clear bands are skipped, opaque ones
// drawn without blending, the rest blended. Without a known coverage it is one blended band.
void DrawBackgroundPicture(SpriteBatch& batch, const Texture& tex, const AlphaCoverage& coverage,
                           const SpriteFrame& f, SDL_FPoint topLeft, float width, float height) {
    constexpr int kBlock = AlphaCoverage::kBlockPixels;
    // At this row edge() returns the foot of the picture directly, so rounding in the scaled
    // formula cannot leave it short.
    const int bottom = f.y + f.h;
    // Neighbouring bands share the very same edge, so no screen pixel is drawn twice or missed.
    auto edge = [&](int y) { return y == bottom ? topLeft.y + height : topLeft.y + float(y - f.y) * (height / float(f.h)); };
    enum class Band { Clear, Opaque, Blended };
    auto bandOf = [&](int y0, int y1) {
        // The band spans the full width of the frame, so one pixel that differs anywhere across it
        // makes the whole band blended.
        if (coverage.Clear(f.x, y0, f.w, y1 - y0)) return Band::Clear;
        return coverage.Opaque(f.x, y0, f.w, y1 - y0) ? Band::Opaque : Band::Blended;
    };
    auto draw = [&](Band band, int y0, int y1) {
        if (band == Band::Clear) return;
        const float x1 = topLeft.x + width, top = edge(y0), under = edge(y1);
        const Corners screen{SDL_FPoint{topLeft.x, top}, SDL_FPoint{x1, top}, SDL_FPoint{x1, under},
                             SDL_FPoint{topLeft.x, under}};
        batch.Quad(tex, band == Band::Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, screen,
                   RectCorners(float(f.x), float(y0), float(f.w), float(y1 - y0)), SDL_Color{255, 255, 255, 255});
    };
    int start = f.y;
    Band current = Band::Clear;
    for (int y = f.y; y < bottom;) {
        // Block edges count from the top of the image, not of the frame, so the first step may be
        // short: with blocks of 16, say, a frame starting at 20 steps to 32 and then 48.
        const int next = std::min(bottom, (y / kBlock + 1) * kBlock);  // the next block edge
        const Band band = bandOf(y, next);
        // The first block sets the kind, so no empty band is drawn at the start.
        if (y == f.y) current = band;
        // Neighbouring blocks of one kind grow into a single band, drawn only when the kind
        // changes.
        if (band != current) {
            draw(current, start, y);
            start = y;
            current = band;
        }
        y = next;
    }
    // The last band has no change after it to trigger drawing, so it is drawn here.
    draw(current, start, bottom);
}

void DrawBackground(SpriteBatch& batch, TextureCache& textures, const Mapping& map, const engine::View& view,
                    const BackgroundLayer& layer) {
    if (!layer.sprite) return;
    const SpriteFrame& f = *layer.sprite;
    const Texture& tex = textures.Get(f.image);
    if (!tex) return;
    const float w = float(f.w) / f.pixelsPerUnit * layer.scale, h = float(f.h) / f.pixelsPerUnit * layer.scale;
    // The width is both a divisor and the step of the loop below, so it has to be positive.
    if (w <= 0 || h <= 0) return;
    const Vec2 origin = ParallaxOrigin(layer.gameObject().position().xy(), layer.parallax, view.centre);
    // The pivot counts from the bottom, so the part above it, 1 - pivot.y of the height, lies over
    // the origin.
    const float left = origin.x - f.pivot.x * w, top = origin.y + (1 - f.pivot.y) * h;
    float first = left, last = left;
    if (layer.repeatX) {
        const float halfW = kFrameW / 2 / map.ppu;
        // Steps by whole widths to the copy that covers the view's left edge, in either direction.
        // With left 0, w 10 and an edge at 23, floor(2.3) * 10 starts at 20.
        first = left + std::floor((view.centre.x - halfW - left) / w) * w;
        last = view.centre.x + halfW;
    }
    const AlphaCoverage& coverage = textures.Coverage(f.image);
    // Without repeatX, first equals last and the loop draws a single copy.
    for (float x = first; x <= last; x += w) {
        const SDL_FPoint tl = map({x, top});
        // Height is not limited by the loop, so this test drops copies above or below the frame.
        if (OnScreen(RectCorners(tl.x, tl.y, w * map.ppu, h * map.ppu)))
            DrawBackgroundPicture(batch, tex, coverage, f, tl, w * map.ppu, h * map.ppu);
    }
}

}  // namespace

void WorldRenderer::DrawItem(const Item& item) {
    // Built from the snapped view_, so Draw must have set it and pixelsPerUnit_ before.
    const Mapping map{view_.centre, pixelsPerUnit_};
    Component& c = *item.component;
    switch (item.kind) {
        case Kind::Sprite: DrawSprite(batch_, textures_, map, static_cast<SpriteRenderer&>(c)); return;
        case Kind::Particles: DrawParticles(batch_, textures_, map, static_cast<ParticleEmitter&>(c)); return;
        case Kind::Light: DrawLight(batch_, textures_, map, static_cast<Light2D&>(c)); return;
        case Kind::Tiles: DrawTiles(batch_, textures_, map, view_, static_cast<TileLayer&>(c)); return;
        case Kind::Background: DrawBackground(batch_, textures_, map, view_, static_cast<BackgroundLayer&>(c)); return;
    }
}

}  // namespace lumbre::sdl
