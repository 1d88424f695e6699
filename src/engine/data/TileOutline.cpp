/*
 * Merges polygons by working on their directed edges. All shapes are first wound
 * counter-clockwise, so an edge shared by two neighbours appears once in each direction and the
 * pair cancels. Edges are split at other shapes' corners beforehand, since only pieces with
 * identical ends can cancel. What remains is the border, which is chained into closed loops and
 * freed of points on straight runs. Comparisons are exact, without a tolerance, so coordinates
 * must be ones that doubles hold and multiply exactly.
 */
#include "engine/data/TileOutline.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace lumbre::data {

namespace {

using Edge = std::pair<Point, Point>;
using Cell = std::pair<long long, long long>;

// Zero when the three points lie on one line, positive when the path a, b, c turns left.
double Cross(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x); }

/// The polygon without repeated points, counter-clockwise; empty when it has no area.
Polygon Normalised(const Polygon& in) {
    Polygon p;
    for (const Point& q : in)
        if (p.empty() || p.back() != q) p.push_back(q);
    while (p.size() > 1 && p.front() == p.back()) p.pop_back();
    const double area = p.size() >= 3 ? SignedArea(p) : 0.0;
    if (area == 0) return {};
    // Cancelling depends on one common winding: with mixed windings, a shared edge could run the
    // same way twice and stay.
    if (area < 0) std::reverse(p.begin(), p.end());
    return p;
}

// Corners sorted into cells, so that splitting an edge looks only at nearby corners. The cell size
// must be above 0 because CellOf divides by it; it affects speed, not the result.
class VertexGrid {
public:
    VertexGrid(double w, double h) : w_(w), h_(h) {}
    void Add(Point p) { cells_[CellOf(p)].push_back(p); }
    /// Points strictly inside the segment a-b, ordered from a to b.
    std::vector<Point> Inside(Point a, Point b) const {
        std::vector<std::pair<double, Point>> found;
        // The cells of the segment's bounding box cover every corner that could lie on it,
        // including corners exactly on a cell border.
        const Cell lo = CellOf({std::min(a.x, b.x), std::min(a.y, b.y)});
        const Cell hi = CellOf({std::max(a.x, b.x), std::max(a.y, b.y)});
        const double len2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
        for (long long cx = lo.first; cx <= hi.first; ++cx)
            for (long long cy = lo.second; cy <= hi.second; ++cy) {
                auto it = cells_.find({cx, cy});
                if (it == cells_.end()) continue;
                for (const Point& p : it->second) {
                    if (Cross(a, p, b) != 0) continue;
                    // Position along the segment multiplied by its squared length. Comparing with
                    // 0 and `len2` avoids a division and leaves out both ends.
                    const double t = (p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y);
                    if (t > 0 && t < len2) found.emplace_back(t, p);
                }
            }
        std::sort(found.begin(), found.end());
        std::vector<Point> out;
        // Several shapes may share a corner. Equal points have equal t and so sort next to each
        // other, and one cut is kept.
        for (const auto& [t, p] : found)
            if (out.empty() || out.back() != p) out.push_back(p);
        return out;
    }

private:
    Cell CellOf(Point p) const {
        return {static_cast<long long>(std::floor(p.x / w_)), static_cast<long long>(std::floor(p.y / h_))};
    }
    double w_, h_;
    std::map<Cell, std::vector<Point>> cells_;
};

/// Every edge split where another shape's corner lies on it, then shared edges cancelled.
std::vector<Edge> OpenEdges(const std::vector<Polygon>& polygons, double w, double h) {
    VertexGrid grid(w, h);
    for (const auto& p : polygons)
        for (const Point& q : p) grid.Add(q);
    std::vector<Edge> pieces;
    for (const auto& p : polygons)
        for (std::size_t i = 0; i < p.size(); ++i) {
            Point from = p[i];
            const Point to = p[(i + 1) % p.size()];
            // With a corner at (16, 0), the edge (0, 0) to (32, 0) becomes two pieces, each able
            // to cancel against a 16 pixel neighbour.
            for (const Point& cut : grid.Inside(from, to)) {
                pieces.emplace_back(from, cut);
                from = cut;
            }
            pieces.emplace_back(from, to);
        }
    std::map<Edge, int> count;
    std::vector<Edge> order;
    for (const Edge& e : pieces) {
        // Two 16 pixel tiles side by side: the left one has (16, 0) to (16, 16), the right one has
        // the reverse. The second to arrive uses up the first and is not stored, leaving six of
        // the eight edges.
        auto reverse = count.find({e.second, e.first});
        if (reverse != count.end() && reverse->second > 0) {
            --reverse->second;
            continue;
        }
        if (count[e]++ == 0) order.push_back(e);
    }
    std::vector<Edge> open;
    for (const Edge& e : order)
        for (int n = count[e]; n > 0; --n) open.push_back(e);
    return open;
}

/// The turn from direction a->b to b->c in radians; larger = further to the left.
double Turn(Point a, Point b, Point c) {
    const double dx1 = b.x - a.x, dy1 = b.y - a.y, dx2 = c.x - b.x, dy2 = c.y - b.y;
    // Straight on is 0, left is positive and right is negative, within -pi to pi.
    return std::atan2(dx1 * dy2 - dy1 * dx2, dx1 * dx2 + dy1 * dy2);
}

// Drops points where the path runs straight on. The dot product must be positive, so a point where
// the path doubles back is kept. After an erase the next point slides into slot i and is skipped,
// which is why passes repeat until nothing changes.
Polygon WithoutStraightPoints(Polygon loop) {
    bool changed = true;
    while (changed && loop.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < loop.size() && loop.size() >= 3; ++i) {
            const Point& prev = loop[(i + loop.size() - 1) % loop.size()];
            const Point& next = loop[(i + 1) % loop.size()];
            const bool straight = Cross(prev, loop[i], next) == 0 &&
                                  (loop[i].x - prev.x) * (next.x - loop[i].x) + (loop[i].y - prev.y) * (next.y - loop[i].y) > 0;
            if (straight) {
                loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            }
        }
    }
    return loop;
}

}  // namespace

// Shoelace formula: for the square (0, 0), (16, 0), (16, 16), (0, 16) the terms are 0, 256, 256
// and 0, so the area is 256.
double SignedArea(const Polygon& p) {
    double twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

std::vector<Polygon> MergeOutlines(const std::vector<Polygon>& shapes, double cellWidth, double cellHeight) {
    std::vector<Polygon> polygons;
    for (const auto& s : shapes)
        if (Polygon p = Normalised(s); !p.empty()) polygons.push_back(std::move(p));
    const std::vector<Edge> edges = OpenEdges(polygons, cellWidth, cellHeight);

    // Edge indices by start point. More than one under a point means that outlines meet there.
    std::map<Point, std::vector<std::size_t>> outgoing;
    for (std::size_t i = 0; i < edges.size(); ++i) outgoing[edges[i].first].push_back(i);
    std::vector<bool> used(edges.size(), false);

    std::vector<Polygon> loops;
    for (std::size_t first = 0; first < edges.size(); ++first) {
        if (used[first]) continue;
        Polygon loop;
        std::size_t current = first;
        used[current] = true;
        while (true) {
            loop.push_back(edges[current].first);
            const Point at = edges[current].second;
            if (at == edges[first].first) break;
            // Where outlines touch at a corner, keep to the left so each outline stays one piece.
            std::size_t best = edges.size();
            // Below any value Turn can return, so the first unused edge is always accepted.
            double bestTurn = -10;
            for (std::size_t next : outgoing[at]) {
                if (used[next]) continue;
                // Two tiles meet only at (16, 16). Coming up the lower left tile's right side, its
                // own top edge turns left by pi/2 and the other tile's bottom edge turns right by
                // pi/2, so the walk stays on its own tile.
                const double turn = Turn(edges[current].first, at, edges[next].second);
                if (turn > bestTurn) bestTurn = turn, best = next;
            }
            if (best == edges.size()) break;  // cannot happen for touching shapes; stop rather than spin
            used[best] = true;
            current = best;
        }
        // The two side by side tiles give a loop of six points; (16, 0) and (16, 16) lie on
        // straight runs and go, leaving a rectangle of four. Loops with fewer than three points
        // left are dropped.
        if (Polygon clean = WithoutStraightPoints(std::move(loop)); clean.size() >= 3) loops.push_back(std::move(clean));
    }
    return loops;
}

}  // namespace lumbre::data
