#pragma once

// The smallest circle around a set of 2D points, found through their convex hull.

#include <vector>

#include "engine/math/Math.h"

namespace tolvan {

class CircleGeometryHelper {
public:
    // The points must not be empty (std::invalid_argument). One point gives that point
    // and radius 0.
    static void FindMinimalBoundingCircle(const std::vector<engine::Vector2>& points, engine::Vector2& center,
                                          float& radius);
    // Counter-clockwise from the lowest point (smallest y, then smallest x). The input
    // must not be empty (std::invalid_argument); it is not changed.
    static std::vector<engine::Vector2> MakeConvexHull(const std::vector<engine::Vector2>& points);
    // The points that are not strictly inside the culling box.
    static std::vector<engine::Vector2> HullCull(const std::vector<engine::Vector2>& points);
    static engine::Rect GetMinMaxBox(const std::vector<engine::Vector2>& points);
    static void GetMinMaxCorners(const std::vector<engine::Vector2>& points, engine::Vector2& ul, engine::Vector2& ur,
                                 engine::Vector2& ll, engine::Vector2& lr);
    // A pseudo-angle in degrees, growing counter-clockwise from +x: 0 for +x, 90 for +y,
    // 180 for -x, 270 for -y; 3600 for two equal points.
    static float AngleValue(float x1, float y1, float x2, float y2);
    // Every point but those at the skip indices (-1 skips nothing) lies within the circle.
    static bool CircleEnclosesPoints(engine::Vector2 center, float radius2, const std::vector<engine::Vector2>& points,
                                     int skip1, int skip2, int skip3);
    // The circle through three points. Points on one line have no such circle: the
    // outputs are then not finite.
    static void FindCircle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2& center,
                           float& radius2);
    // Where the line p1-p2 meets the line p3-p4, and the closest points of the two
    // segments. Parallel lines give outputs that are not finite.
    static void FindIntersection(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3, engine::Vector2 p4,
                                 bool& linesIntersect, bool& segmentsIntersect, engine::Vector2& intersection,
                                 engine::Vector2& closeP1, engine::Vector2& closeP2);
};

}  // namespace tolvan
