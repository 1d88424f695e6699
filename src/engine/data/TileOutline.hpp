#pragma once
// Merges the collision shapes of a tile layer into closed outlines, so that the ground has no
// seams between tiles: shared edges between touching shapes cancel, collinear edges join.
// Works in map pixels (exact for whole and half pixels); outlines come out counter-clockwise
// around solid ground with world y up, which puts a one-sided edge's normal outside.

#include <compare>
#include <vector>

namespace lumbre::data {

struct Point {
    double x = 0, y = 0;
    friend auto operator<=>(const Point&, const Point&) = default;
};
using Polygon = std::vector<Point>;

/// Outlines of the union of touching (not overlapping) polygons, given with y up in any winding.
std::vector<Polygon> MergeOutlines(const std::vector<Polygon>& shapes, double cellWidth, double cellHeight);

}  // namespace lumbre::data
