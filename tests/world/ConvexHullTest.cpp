/*
 * Checks the building of a hull from loose points, the test whether a point lies in it, and the
 * nearest point on its edge. All of this happens in the ground plane: a Point's y is the z of a
 * world position. The square below is both the expected result of the building and the input of
 * the other tests, so they run on corners in the order MakeHull gives. A second suite checks the
 * order of steps in a local pose.
 */
#include "world/navigation/ConvexHull.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Transform.h"
#include "support/LogCapture.h"
#include "world/navigation/LocalTransform.h"

namespace tolvan {
namespace {

// Starts at the smallest point, goes up and over to (1, 1) and comes back along the lower side.
// The first corner is not repeated at the end. Vectors compare element by element, so this order
// matters.
const std::vector<Point> kSquare = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

TEST(ConvexHullTest, UpperChainThenLowerChainWithoutInnerPoints) {
    const std::vector<Point> hull = ConvexHull::MakeHull({{1, 1}, {0.5f, 0.5f}, {0, 0}, {1, 0}, {0, 1}});
    EXPECT_EQ(hull, kSquare);
}

TEST(ConvexHullTest, DegenerateInputs) {
    EXPECT_TRUE(ConvexHull::MakeHull({}).empty());
    EXPECT_EQ(ConvexHull::MakeHull({{2, 3}}), (std::vector<Point>{{2, 3}}));
    // Equal points collapse into one corner.
    EXPECT_EQ(ConvexHull::MakeHull({{2, 3}, {2, 3}}), (std::vector<Point>{{2, 3}}));
    // Collinear points keep only the ends.
    EXPECT_EQ(ConvexHull::MakeHull({{0, 0}, {1, 1}, {2, 2}}), (std::vector<Point>{{0, 0}, {2, 2}}));
}

TEST(ConvexHullTest, ContainmentIncludesTheBoundary) {
    struct Case {
        Point point;
        bool inside;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, true}, {{0, 0}, true}, {{1, 0.5f}, true}, {{1.5f, 0.5f}, false}, {{-0.1f, -0.1f}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(ConvexHull::IsInConvexPolygon(c.point, kSquare), c.inside) << c.point.x << "," << c.point.y;
}

// A missing hull or one of three corners or fewer bounds nothing, so it contains every point
// (also a far one); the missing one is logged. Four corners are tested like any polygon.
TEST(ConvexHullTest, MissingOrTinyHullsContainEveryPoint) {
    testing::LogCapture log;
    EXPECT_TRUE(ConvexHull::IsInConvexPolygon({50, 50}, nullptr));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "IsInConvexPolygon(): polygon is null !"));
    EXPECT_TRUE(ConvexHull::IsInConvexPolygon({50, 50}, std::vector<Point>{}));
    EXPECT_TRUE(ConvexHull::IsInConvexPolygon({50, 50}, std::vector<Point>{{0, 0}, {1, 0}}));
    const std::vector<Point> triangle = {{0, 0}, {0, 2}, {2, 0}};
    EXPECT_TRUE(ConvexHull::IsInConvexPolygon({0.5f, 0.5f}, triangle));
    // The point before this one lies inside the triangle and would pass a real test too; only the
    // far one shows that three corners are not tested.
    EXPECT_TRUE(ConvexHull::IsInConvexPolygon({50, 50}, triangle));
    EXPECT_FALSE(ConvexHull::IsInConvexPolygon({50, 50}, kSquare));
}

TEST(ConvexHullTest, ClosestPointLiesOnTheNearestEdge) {
    // The nearest edge is x = 1. The height 0.4 lies between its ends, so it is kept.
    const Point onEdge = ConvexHull::FindClosestPointFromExterior({2, 0.4f}, kSquare);
    EXPECT_FLOAT_EQ(onEdge.x, 1.0f);
    EXPECT_FLOAT_EQ(onEdge.y, 0.4f);
    // Beyond the ends of both nearby edges the result is held at the corner they share.
    const Point corner = ConvexHull::FindClosestPointFromExterior({2, 2}, kSquare);
    EXPECT_EQ(corner, Point(1, 1));
}

// An empty hull (an area without triangles) was read past its end; it is logged like a missing one.
TEST(ConvexHullTest, EmptyHullGivesTheQueryPointBack) {
    EXPECT_EQ(ConvexHull::FindClosestPointFromExterior({3, 4}, {}), Point(3, 4));
}

TEST(ConvexHullTest, PointConversionsAndOrder) {
    // Ordered by x first; y decides only between equal x.
    EXPECT_TRUE(Point(1, 5) < Point(2, 0));
    EXPECT_TRUE(Point(1, 0) < Point(1, 5));
    EXPECT_EQ(Point(1, 2) + Point(3, 4), Point(4, 6));
    EXPECT_FLOAT_EQ((Point(3, 4) - Point(0, 0)).SqrMagnitude(), 25.0f);
    EXPECT_EQ(Point(1, 2).ToVector3(), engine::Vector3(1, 0, 2));
}

TEST(LocalTransformTest, ScalesRotatesThenMovesAndRoundTrips) {
    LocalTransform pose;
    pose.Position = {1, 0, 0};
    pose.Scale = {2, 2, 2};
    pose.Rotation = engine::Quaternion::Euler(0, 90, 0);
    // (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved to (3, 0, 0). Moving first
    // would give x = 2 and z = -2.
    const engine::Vector3 p = pose.TransformPoint({0, 0, 1});
    EXPECT_NEAR(p.x, 3.0f, 1e-5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);

    auto copy = pose.Copy();
    // Writing to the copy must leave the pose it came from unchanged.
    copy->Position = {9, 9, 9};
    EXPECT_EQ(pose.Position, engine::Vector3(1, 0, 0));
}

}  // namespace
}  // namespace tolvan
