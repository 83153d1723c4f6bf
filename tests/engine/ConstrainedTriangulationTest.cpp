// Constrained triangulation of polygons with holes and interior points.

#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "engine/math/ConstrainedTriangulation.h"
#include "support/LogCapture.h"

namespace tolvan::engine {
namespace {

using Polygon = ConstrainedTriangulation::Polygon;

// Half the cross product of edges ab and ac, so the sign gives the winding: (0,0), (1,0), (0,1)
// yields +0.5, the same corners reversed yield -0.5, and corners on one line yield 0.
float SignedArea(const ConstrainedTriangulation::Result& r, const std::array<int, 3>& t) {
    const Vector2 a = r.points[static_cast<std::size_t>(t[0])], b = r.points[static_cast<std::size_t>(t[1])],
                  c = r.points[static_cast<std::size_t>(t[2])];
    return 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

// The areas keep their sign, so a clockwise triangle would lower the sum instead of adding to it.
float TotalArea(const ConstrainedTriangulation::Result& r) {
    float area = 0.0f;
    for (const auto& t : r.triangles) area += SignedArea(r, t);
    return area;
}

TEST(ConstrainedTriangulationTest, ASquareWithAHoleAndInteriorPointsIsCoveredExactly) {
    Polygon polygon;
    polygon.outline = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    polygon.holes = {{{4, 4}, {4, 6}, {6, 6}, {6, 4}}};  // clockwise, as holes often come
    // Points are numbered outline first, then holes, then interior points: 0-3, 4-7 and 8-11 here.
    // (5, 5) in the hole is therefore 10, and (20, 20) is 11.
    polygon.interiorPoints = {{2, 2}, {8, 8}, {5, 5}, {20, 20}};  // the last two lie outside the area
    const auto result = ConstrainedTriangulation::Triangulate(polygon);
    ASSERT_TRUE(result.ok);
    // 4 + 4 + 4: points that end up in no triangle still stay in the list, so the caller's
    // numbering holds.
    EXPECT_EQ(result.points.size(), 12u);
    EXPECT_NEAR(TotalArea(result), 100.0f - 4.0f, 1e-3f);
    std::set<int> used;
    for (const auto& t : result.triangles) {
        EXPECT_GT(SignedArea(result, t), 0.0f) << "counter-clockwise";
        used.insert(t.begin(), t.end());
    }
    EXPECT_EQ(used, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << "every point inside, none outside";
    // Nothing crosses the hole: no triangle's centre lies inside it.
    for (const auto& t : result.triangles) {
        Vector2 c(0, 0);
        for (int i : t) c = Vector2(c.x + result.points[static_cast<std::size_t>(i)].x / 3.0f,
                                    c.y + result.points[static_cast<std::size_t>(i)].y / 3.0f);
        EXPECT_FALSE(c.x > 4 && c.x < 6 && c.y > 4 && c.y < 6);
    }
    EXPECT_TRUE(ConstrainedTriangulation::Contains(polygon, {1, 1}));
    EXPECT_FALSE(ConstrainedTriangulation::Contains(polygon, {5, 5}));
    EXPECT_FALSE(ConstrainedTriangulation::Contains(polygon, {11, 5}));
}

TEST(ConstrainedTriangulationTest, AConcaveOutlineKeepsItsNotchAndRepeatedPointsKeepTheirFirstNumber) {
    Polygon polygon;
    // A "U": the notch between x 1..2 above y 1 is outside.
    polygon.outline = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    // With eight outline corners these are points 8 and 9, and point 8 repeats corner 0.
    polygon.interiorPoints = {{0, 0}, {0.5f, 0.5f}};
    const auto result = ConstrainedTriangulation::Triangulate(polygon);
    ASSERT_TRUE(result.ok);
    // The 3 x 3 square less the notch, which is 1 wide and 2 high.
    EXPECT_NEAR(TotalArea(result), 9.0f - 2.0f, 1e-4f);
    for (const auto& t : result.triangles)
        for (int i : t) EXPECT_NE(i, 8) << "the repeated corner is point 0";
}

TEST(ConstrainedTriangulationTest, UnusableInputGivesNoTrianglesAndAnError) {
    tolvan::testing::LogCapture log;
    Polygon few;
    few.outline = {{0, 0}, {1, 0}};
    EXPECT_FALSE(ConstrainedTriangulation::Triangulate(few).ok);
    Polygon crossing;
    crossing.outline = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    // The hole runs from x 2 to x 6 while the outline ends at x 4, so their edges cross at (4, 2)
    // and (4, 3).
    crossing.holes = {{{2, 2}, {6, 2}, {6, 3}, {2, 3}}};  // pokes out through the outline
    const auto result = ConstrainedTriangulation::Triangulate(crossing);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.triangles.empty());
    // One error for each of the two refused polygons.
    EXPECT_EQ(log.Messages(LogType::Error).size(), 2u);
}

}  // namespace
}  // namespace tolvan::engine
