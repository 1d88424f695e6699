#include "backends/box2d/ShapeBuilder.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "platform/Collider.hpp"

namespace lumbre::physics {

namespace {
constexpr float kWeld = 2.0f * b2_linearSlop;  // metres: closer points count as one (Box2D asserts otherwise)
constexpr float kMinArea = 1e-4f;              // m²: a solid shape smaller than a square centimetre is a mistake

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool Close(Vec2 a, Vec2 b) { return (a - b).length() < kWeld; }

// Counter-clockwise convex hull (monotone chain) of the welded points; empty when they span no area.
std::vector<Vec2> ConvexHull(const std::vector<Vec2>& points) {
    std::vector<Vec2> pts;
    for (Vec2 p : points)
        if (std::none_of(pts.begin(), pts.end(), [p](Vec2 q) { return Close(p, q); })) pts.push_back(p);
    if (pts.size() < 3) return {};
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull(2 * pts.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    for (std::size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    hull.resize(k - 1);
    float area = 0;
    for (std::size_t i = 1; i + 1 < hull.size(); ++i) area += 0.5f * Cross(hull[0], hull[i], hull[i + 1]);
    if (hull.size() < 3 || area < kMinArea) return {};
    return hull;
}

std::string EmitPolygon(const std::vector<Vec2>& points, const ShapeSink& emit) {
    const std::vector<Vec2> hull = ConvexHull(points);
    if (hull.empty()) return "la forma no tiene superficie";
    if (hull.size() > b2_maxPolygonVertices) return "un polígono admite como mucho 8 vértices";
    std::vector<b2Vec2> v;
    for (Vec2 p : hull) v.push_back(ToB2(p));
    b2PolygonShape shape;
    shape.Set(v.data(), static_cast<int32>(v.size()));
    emit(shape);
    return {};
}

void EmitCircle(Vec2 centre, float radius, const ShapeSink& emit) {
    b2CircleShape shape;
    shape.m_p = ToB2(centre);
    shape.m_radius = radius;
    emit(shape);
}

std::vector<Vec2> RectCorners(const Placement& at, Vec2 centre, Vec2 size) {
    const Vec2 h{std::abs(size.x) / 2, std::abs(size.y) / 2};
    return {at.Apply(centre + Vec2{-h.x, -h.y}), at.Apply(centre + Vec2{h.x, -h.y}),
            at.Apply(centre + Vec2{h.x, h.y}), at.Apply(centre + Vec2{-h.x, h.y})};
}

std::string BuildCircle(const CircleCollider& c, const Placement& at, const ShapeSink& emit) {
    const float r = std::abs(c.radius) * std::max(at.ex.length(), at.ey.length());
    if (r < kWeld) return "el radio es cero";
    EmitCircle(at.Apply(c.offset), r, emit);
    return {};
}

// Two end circles and the box between them, in the shape's scaled and rotated frame.
std::string BuildCapsule(const CapsuleCollider& c, const Placement& at, const ShapeSink& emit) {
    const float sx = at.ex.length(), sy = at.ey.length();
    if (sx * std::abs(c.size.x) < kWeld || sy * std::abs(c.size.y) < kWeld) return "el tamaño es cero";
    const Vec2 ux = at.ex * (1 / sx), uy = at.ey * (1 / sy);
    const Vec2 centre = at.Apply(c.offset);
    const float w = std::abs(c.size.x) * sx, h = std::abs(c.size.y) * sy;
    const bool upright = h >= w;
    const float radius = (upright ? w : h) / 2;
    const float half = (upright ? h : w) / 2 - radius;  // centre to each end circle
    const Vec2 along = upright ? uy : ux, across = upright ? ux : uy;
    if (half < kWeld) {
        EmitCircle(centre, radius, emit);
        return {};
    }
    EmitCircle(centre + along * half, radius, emit);
    EmitCircle(centre - along * half, radius, emit);
    const Vec2 a = along * half, r = across * radius;
    return EmitPolygon({centre + a + r, centre + a - r, centre - a - r, centre - a + r}, emit);
}

std::string BuildChain(const EdgeChainCollider& c, const Placement& at, const ShapeSink& emit) {
    std::vector<Vec2> pts;
    for (Vec2 p : c.points) {
        const Vec2 q = at.Apply(c.offset + p);
        if (pts.empty() || !Close(pts.back(), q)) pts.push_back(q);
    }
    if (c.loop && pts.size() > 1 && Close(pts.front(), pts.back())) pts.pop_back();
    if (pts.size() < (c.loop ? 3u : 2u)) return c.loop ? "un lazo necesita 3 puntos distintos" : "una cadena necesita 2 puntos distintos";
    // Box2D collides on the right of each edge: loops go counter-clockwise (solid inside), and an
    // open chain is reversed so that its data's right-hand side (mirrored by the placement) is solid.
    bool reverse;
    if (c.loop) {
        float twiceArea = 0;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
            twiceArea += a.x * b.y - b.x * a.y;
        }
        reverse = twiceArea < 0;
    } else {
        reverse = !at.mirrors();
    }
    if (reverse) std::reverse(pts.begin(), pts.end());
    std::vector<b2Vec2> v;
    for (Vec2 p : pts) v.push_back(ToB2(p));
    b2ChainShape shape;
    if (c.loop) {
        shape.CreateLoop(v.data(), static_cast<int32>(v.size()));
    } else {
        // Ghost vertices: a chain that comes back to its start (a hole's outline) joins its ends
        // as a corner; other ends continue straight on, so bodies slide off them smoothly.
        const std::size_t n = v.size();
        const bool closed = n >= 4 && Close(pts.front(), pts.back());
        const b2Vec2 prev = closed ? v[n - 2] : v[0] + (v[0] - v[1]);
        const b2Vec2 next = closed ? v[1] : v[n - 1] + (v[n - 1] - v[n - 2]);
        shape.CreateChain(v.data(), static_cast<int32>(n), prev, next);
    }
    emit(shape);
    return {};
}
}  // namespace

std::string BuildShapes(const Collider& collider, const Placement& at, const ShapeSink& emit) {
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider))
        return EmitPolygon(RectCorners(at, box->offset, box->size), emit);
    if (auto* circle = dynamic_cast<const CircleCollider*>(&collider)) return BuildCircle(*circle, at, emit);
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) return BuildCapsule(*capsule, at, emit);
    if (auto* polygon = dynamic_cast<const PolygonCollider*>(&collider)) {
        std::vector<Vec2> pts;
        for (Vec2 p : polygon->points) pts.push_back(at.Apply(polygon->offset + p));
        return EmitPolygon(pts, emit);
    }
    if (auto* chain = dynamic_cast<const EdgeChainCollider*>(&collider)) return BuildChain(*chain, at, emit);
    return "tipo de forma desconocido";
}

}  // namespace lumbre::physics
