/*
 * Pins down the planar geometry used to find the smallest circle around a set of points: direction
 * angles, culling of inner points, the convex hull, line intersection and the circle through three
 * points. The cases are small literal point sets whose answers can be worked out by hand, and the
 * tests share no state. Exact comparison is used where the coordinates come through unchanged or
 * as simple values, and a tolerance where roots and divisions bring in rounding. Degenerate input
 * has its own expectations: equal points, a single point, an empty list and parallel lines.
 */
#include "core/util/CircleGeometryHelper.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace tolvan {
namespace {

using Points = std::vector<engine::Vector2>;

TEST(CircleGeometryHelperTest, AngleValueGrowsCounterClockwiseFromPlusX) {
    struct Case {
        engine::Vector2 to;
        float angle;
    };
    // Angles are degrees from 0 up to 360, so (1, -1) is 315 and not -45. Two equal points have no
    // direction and give 3600, which is larger than any real angle.
    const Case cases[] = {
        {{1, 0}, 0.0f},    {{1, 1}, 45.0f},   {{0, 1}, 90.0f},   {{-1, 0}, 180.0f},
        {{0, -1}, 270.0f}, {{1, -1}, 315.0f}, {{0, 0}, 3600.0f}, {{-1, 1}, 135.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.to.x << ", " << c.to.y << ")");
        EXPECT_FLOAT_EQ(CircleGeometryHelper::AngleValue(0, 0, c.to.x, c.to.y), c.angle);
    }
}

TEST(CircleGeometryHelperTest, HullCullDropsPointsStrictlyInsideTheCullingBox) {
    // Only (2, 2) lies strictly inside; the four corners lie on the border of the box and have to
    // stay, since the hull is built from them.
    const Points points{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 2}};
    const Points kept = CircleGeometryHelper::HullCull(points);
    EXPECT_EQ(kept, (Points{{0, 0}, {4, 0}, {4, 4}, {0, 4}}));
    // The input is left as it was.
    EXPECT_EQ(points.size(), 5u);
}

// "Upper" means the smaller y here: the upper left corner is (0, 0) and the lower left one (0, 4).
TEST(CircleGeometryHelperTest, MinMaxCornersAndBox) {
    const Points points{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 2}};
    engine::Vector2 ul, ur, ll, lr;
    CircleGeometryHelper::GetMinMaxCorners(points, ul, ur, ll, lr);
    EXPECT_EQ(ul, engine::Vector2(0, 0));
    EXPECT_EQ(ur, engine::Vector2(4, 0));
    EXPECT_EQ(ll, engine::Vector2(0, 4));
    EXPECT_EQ(lr, engine::Vector2(4, 4));
    const engine::Rect box = CircleGeometryHelper::GetMinMaxBox(points);
    EXPECT_EQ(box.xMin(), 0.0f);
    EXPECT_EQ(box.yMin(), 0.0f);
    EXPECT_EQ(box.xMax(), 4.0f);
    EXPECT_EQ(box.yMax(), 4.0f);
}

TEST(CircleGeometryHelperTest, ConvexHullRunsCounterClockwiseFromTheLowestPoint) {
    // (2, 2), (3, 1) and (1, 3) are inside the square. (2, 0) lies on the edge from (0, 0) to (4,
    // 0) and is dropped as well, so the hull holds true corners only.
    const Points points{{4, 4}, {2, 2}, {0, 4}, {3, 1}, {4, 0}, {1, 3}, {0, 0}, {2, 0}};
    EXPECT_EQ(CircleGeometryHelper::MakeConvexHull(points), (Points{{0, 0}, {4, 0}, {4, 4}, {0, 4}}));

    // Lowest y, then lowest x, starts the hull.
    const Points triangle{{5, 3}, {1, -2}, {-3, -2}};
    // (1, -2) and (-3, -2) share the lowest y, and the smaller x wins.
    EXPECT_EQ(CircleGeometryHelper::MakeConvexHull(triangle), (Points{{-3, -2}, {1, -2}, {5, 3}}));

    EXPECT_EQ(CircleGeometryHelper::MakeConvexHull(Points{{7, 8}}), (Points{{7, 8}}));
    // A single point is its own hull, but an empty list has no point to start from and is refused.
    EXPECT_THROW(CircleGeometryHelper::MakeConvexHull(Points{}), std::invalid_argument);
}

// For the triangle, the centre (1, 0.75) is 1.25 away from every corner: sqrt(1 + 0.5625) for the
// lower two and 2 - 0.75 for the top one.
TEST(CircleGeometryHelperTest, MinimalBoundingCircle) {
    struct Case {
        const char* name;
        Points points;
        engine::Vector2 center;
        float radius;
    };
    const Case cases[] = {
        {"unit square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0.5f, 0.5f}, std::sqrt(0.5f)},
        {"single point", {{3, -2}}, {3, -2}, 0.0f},
        {"two points", {{-1, 0}, {3, 0}}, {1, 0}, 2.0f},
        // An equilateral-ish triangle needs the circle through all three corners.
        {"triangle", {{0, 0}, {2, 0}, {1, 2}}, {1.0f, 0.75f}, 1.25f},
        // Inner points do not change the answer.
        {"square with inner points",
         {{0, 0}, {0.3f, 0.6f}, {1, 0}, {0.5f, 0.5f}, {1, 1}, {0, 1}},
         {0.5f, 0.5f},
         std::sqrt(0.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Vector2 center;
        // Starts at an impossible value, so the single point's radius of 0 must really be written
        // by the call.
        float radius = -1.0f;
        CircleGeometryHelper::FindMinimalBoundingCircle(c.points, center, radius);
        EXPECT_NEAR(center.x, c.center.x, 1e-5f);
        EXPECT_NEAR(center.y, c.center.y, 1e-5f);
        EXPECT_NEAR(radius, c.radius, 1e-5f);
        // Checks the defining property apart from the listed answer. The slack is needed because
        // some points lie on the circle itself, where rounding can push them just outside.
        for (const engine::Vector2 p : c.points) {
            EXPECT_LE(std::hypot(p.x - center.x, p.y - center.y), radius + 1e-5f);
        }
    }
}

// Only (10, 0), index 1, is outside the unit circle; (0, 1) is exactly on it and counts as
// enclosed. Skipping index 1 works from the first or the last slot, and -1 skips nothing.
TEST(CircleGeometryHelperTest, CircleEnclosesPointsHonoursTheSkipIndices) {
    const Points points{{0, 0}, {10, 0}, {0, 1}};
    EXPECT_FALSE(CircleGeometryHelper::CircleEnclosesPoints({0, 0}, 1.0f, points, -1, -1, -1));
    EXPECT_TRUE(CircleGeometryHelper::CircleEnclosesPoints({0, 0}, 1.0f, points, 1, -1, -1));
    EXPECT_TRUE(CircleGeometryHelper::CircleEnclosesPoints({0, 0}, 1.0f, points, -1, -1, 1));
}

TEST(CircleGeometryHelperTest, FindIntersectionOfLinesAndSegments) {
    // lines starts as false, so the first call has to set it.
    bool lines = false, segments = true;
    engine::Vector2 at, close1, close2;
    CircleGeometryHelper::FindIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}, lines, segments, at, close1, close2);
    EXPECT_TRUE(lines);
    EXPECT_TRUE(segments);
    EXPECT_EQ(at, engine::Vector2(1, 1));
    EXPECT_EQ(close1, engine::Vector2(1, 1));
    EXPECT_EQ(close2, engine::Vector2(1, 1));

    // The lines meet beyond the end of the first segment.
    CircleGeometryHelper::FindIntersection({0, 0}, {1, 0}, {3, -1}, {3, 1}, lines, segments, at, close1, close2);
    // The crossing at (3, 0) is three lengths along a first segment that ends at (1, 0). The lines
    // therefore meet but the segments do not, and the closest points are that end and the crossing
    // itself.
    EXPECT_TRUE(lines);
    EXPECT_FALSE(segments);
    EXPECT_EQ(at, engine::Vector2(3, 0));
    EXPECT_EQ(close1, engine::Vector2(1, 0));
    EXPECT_EQ(close2, engine::Vector2(3, 0));

    // Parallel lines have no intersection: the outputs are not finite, nothing traps.
    CircleGeometryHelper::FindIntersection({0, 0}, {1, 0}, {0, 1}, {1, 1}, lines, segments, at, close1, close2);
    EXPECT_FALSE(std::isfinite(at.x) && std::isfinite(at.y));
}

// All three points are at distance 1 from the origin, which makes it the centre.
TEST(CircleGeometryHelperTest, FindCircleThroughThreePoints) {
    engine::Vector2 center;
    float radius2 = 0.0f;
    CircleGeometryHelper::FindCircle({1, 0}, {0, 1}, {-1, 0}, center, radius2);
    EXPECT_NEAR(center.x, 0.0f, 1e-6f);
    EXPECT_NEAR(center.y, 0.0f, 1e-6f);
    EXPECT_NEAR(radius2, 1.0f, 1e-6f);
}

}  // namespace
}  // namespace tolvan
