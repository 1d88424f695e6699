// Merging tile collision shapes into seamless outlines.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/data/TileOutline.hpp"

namespace lumbre::data {
namespace {

// Checks that MergeOutlines turns touching collision polygons into outline loops, dropping the
// edges that neighbours share and the corners along straight runs. The tests do not depend on the
// order of the loops or on where a loop starts: they bring loops to one form, or compare signed
// areas, before judging them. Winding still counts, with counter-clockwise loops around solid and
// clockwise ones around holes.
Polygon Box(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// Shoelace sum, where % p.size() joins the last point to the first. It is positive for a
// counter-clockwise loop and negative for a clockwise one: Box(0, 0, 1, 1) gives 2 / 2 = 1.
double Area(const Polygon& p) {
    double twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        twice += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return twice / 2;
}

/// The loop turned to start at its smallest point, so loops compare whatever their start.
Polygon Canonical(Polygon p) {
    std::rotate(p.begin(), std::min_element(p.begin(), p.end()), p.end());
    return p;
}

struct OutlineCase {
    const char* what;
    std::vector<Polygon> shapes;
    std::vector<Polygon> expected;  // counter-clockwise around solid, clockwise around holes
};

TEST(TileOutlineTest, TouchingShapesMergeIntoOutlinesWithoutSeams) {
    const Polygon slope = {{0, 0}, {1, 1}, {1, 0}};  // rises to the right, given clockwise
    // In the half-height step the two boxes share x = 1 only from y = 0 to 0.5. That part must
    // vanish and the rest, 0.5 to 1, must stay, which gives the corners (1, 0.5) and (1, 1).
    const std::vector<OutlineCase> cases = {
        {"one square", {Box(0, 0, 1, 1)}, {Box(0, 0, 1, 1)}},
        {"a row of three", {Box(0, 0, 1, 1), Box(1, 0, 2, 1), Box(2, 0, 3, 1)}, {Box(0, 0, 3, 1)}},
        {"an L", {Box(0, 0, 1, 1), Box(1, 0, 2, 1), Box(0, 1, 1, 2)},
         {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}}},
        {"a half-height step: edges split where they meet", {Box(0, 0, 1, 1), Box(1, 0, 2, 0.5)},
         {{{0, 0}, {2, 0}, {2, 0.5}, {1, 0.5}, {1, 1}, {0, 1}}}},
        {"a slope leaning on a block", {slope, Box(1, 0, 2, 1)}, {{{0, 0}, {2, 0}, {2, 1}, {1, 1}}}},
        {"corners touching stay two outlines", {Box(0, 0, 1, 1), Box(1, 1, 2, 2)}, {Box(0, 0, 1, 1), Box(1, 1, 2, 2)}},
        {"apart stay apart", {Box(0, 0, 1, 1), Box(3, 0, 4, 1)}, {Box(0, 0, 1, 1), Box(3, 0, 4, 1)}},
    };
    for (const OutlineCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Polygon> got = MergeOutlines(c.shapes, 1, 1);
        ASSERT_EQ(got.size(), c.expected.size());
        std::vector<Polygon> want = c.expected;
        for (auto& p : got) p = Canonical(p);
        for (auto& p : want) p = Canonical(p);
        // The order of the loops is not part of the expectation, so both lists are sorted. This
        // works only after each loop has been turned to start at its smallest point.
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
    }
}

TEST(TileOutlineTest, ARingHasAnOuterAndAnInnerOutline) {
    std::vector<Polygon> ring;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            if (x != 1 || y != 1) ring.push_back(Box(x, y, x + 1, y + 1));
    const std::vector<Polygon> got = MergeOutlines(ring, 1, 1);
    ASSERT_EQ(got.size(), 2u);
    std::vector<double> areas = {Area(got[0]), Area(got[1])};
    std::sort(areas.begin(), areas.end());
    EXPECT_DOUBLE_EQ(areas[0], -1);  // the hole, wound the other way
    EXPECT_DOUBLE_EQ(areas[1], 9);
    for (const Polygon& p : got) EXPECT_EQ(p.size(), 4u);
}

TEST(TileOutlineTest, AGridOfManyTilesBecomesOneOutline) {
    std::vector<Polygon> floor;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 3; ++y) floor.push_back(Box(x * 16, y * 16, x * 16 + 16, y * 16 + 16));
    // The 600 tiles cover 200 * 16 = 3200 by 3 * 16 = 48, and only the four outer corners may
    // remain.
    const std::vector<Polygon> got = MergeOutlines(floor, 16, 16);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(Canonical(got[0]), Box(0, 0, 3200, 48));
}

}  // namespace
}  // namespace lumbre::data
