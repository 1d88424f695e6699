#pragma once
// Merges the collision shapes of a tile layer into closed outlines, so that the ground has no
// seams between tiles: shared edges between touching shapes cancel, collinear edges join.
// Works in map pixels (exact for whole and half pixels). With y up, outlines come out
// counter-clockwise around solid ground and clockwise around holes in it, so the solid is
// always on their left.

#include <compare>
#include <vector>

namespace lumbre::data {

struct Point {
    double x = 0, y = 0;
    friend auto operator<=>(const Point&, const Point&) = default;
};
using Polygon = std::vector<Point>;

/// The enclosed area, positive for counter-clockwise polygons (y up).
double SignedArea(const Polygon& p);

/// Outlines of the union of touching (not overlapping) polygons, given with y up in any winding.
std::vector<Polygon> MergeOutlines(const std::vector<Polygon>& shapes, double cellWidth, double cellHeight);

}  // namespace lumbre::data
