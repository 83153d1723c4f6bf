#pragma once

// Ground-plane convex hulls: one per navigation area, so the camera can keep its focus on
// walkable ground.

#include <vector>

#include "world/navigation/Point.h"

namespace tolvan {

class ConvexHull {
public:
    ConvexHull() = delete;

    // Monotone chain; collinear points are dropped.
    static std::vector<Point> MakeHull(const std::vector<Point>& points);
    // The points must already be in Point order.
    static std::vector<Point> MakeHullPresorted(const std::vector<Point>& points);
    // Boundary points are inside. A hull of three points or fewer bounds nothing, so it
    // contains every point; so does a missing one, which is logged.
    static bool IsInConvexPolygon(const Point& testPoint, const std::vector<Point>& polygon);
    static bool IsInConvexPolygon(const Point& testPoint, const std::vector<Point>* polygon);
    // The test point itself for an empty hull.
    static Point FindClosestPointFromExterior(const Point& testPoint, const std::vector<Point>& convexHullPoints);
};

}  // namespace tolvan
