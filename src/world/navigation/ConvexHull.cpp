/*
 * Builds a convex outline from loose points, tests whether a point lies within it, and brings an
 * outside point back to its border. MakeHull sorts a copy and hands it to MakeHullPresorted, which
 * joins an upper and a lower chain. The other two functions rely on the corners being in outline
 * order, since they pair each corner with its neighbours in the list.
 */
#include "world/navigation/ConvexHull.h"

#include <algorithm>

#include "engine/app/Log.h"

namespace tolvan {

namespace {

float Dot(const Point& a, const Point& b) { return a.x * b.x + a.y * b.y; }

// The projection of t onto the line through the origin along u.
Point Project(const Point& t, const Point& u) {
    const float lengthSquared = u.SqrMagnitude();
    if (lengthSquared <= 0.0f) return {};
    const float factor = Dot(t, u) / lengthSquared;
    return {u.x * factor, u.y * factor};
}

}  // namespace

std::vector<Point> ConvexHull::MakeHull(const std::vector<Point>& points) {
    std::vector<Point> sorted = points;
    std::sort(sorted.begin(), sorted.end());
    return MakeHullPresorted(sorted);
}

// The points must already be in ascending order; otherwise the chains are not a hull.
std::vector<Point> ConvexHull::MakeHullPresorted(const std::vector<Point>& points) {
    if (points.size() < 2) return points;

    std::vector<Point> upper;
    for (const Point& p : points) {
        while (upper.size() >= 2) {
            const Point& a = upper[upper.size() - 2];
            const Point& b = upper[upper.size() - 1];
            // Drops b unless a, b, p make a strict right turn, which also removes duplicates and
            // points along a straight edge. For (0,0), (1,0), (2,1) the test is 1 >= 0, so (1,0)
            // goes.
            if ((b.x - a.x) * (p.y - a.y) >= (p.x - a.x) * (b.y - a.y)) upper.pop_back();
            else break;
        }
        upper.push_back(p);
    }
    // The last point of this chain opens the lower one, and the lower chain's last opens this one;
    // each is dropped once to avoid repeats.
    upper.pop_back();

    std::vector<Point> lower;
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        const Point& p = *it;
        while (lower.size() >= 2) {
            const Point& a = lower[lower.size() - 2];
            const Point& b = lower[lower.size() - 1];
            if ((b.x - a.x) * (p.y - a.y) >= (b.y - a.y) * (p.x - a.x)) lower.pop_back();
            else break;
        }
        lower.push_back(p);
    }
    lower.pop_back();

    // When all points coincide, both chains hold that one point, which must be returned only once.
    if (upper.size() == 1 && upper == lower) return upper;
    upper.insert(upper.end(), lower.begin(), lower.end());
    return upper;
}

bool ConvexHull::IsInConvexPolygon(const Point& testPoint, const std::vector<Point>* polygon) {
    if (polygon == nullptr) {
        engine::Debug::LogError("IsInConvexPolygon(): polygon is null !");
        return true;
    }
    return IsInConvexPolygon(testPoint, *polygon);
}

bool ConvexHull::IsInConvexPolygon(const Point& testPoint, const std::vector<Point>& polygon) {
    // Too few corners to bound an area: the pan limit then lets the focus go where it likes
    // rather than pinning the camera to a line or a point.
    if (polygon.size() <= 3) return true;
    // Inside means on the same side of every edge, so either winding works. A zero cross product
    // sets neither flag, which counts border points as inside.
    bool positive = false;
    bool negative = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        if (a == testPoint) return true;
        const float cross = (testPoint.x - a.x) * (b.y - a.y) - (testPoint.y - a.y) * (b.x - a.x);
        if (cross > 0.0f) positive = true;
        if (cross < 0.0f) negative = true;
        if (positive && negative) return false;
    }
    return true;
}

// Expects a point outside the hull. It takes the nearest corner v, then projects onto an adjoining
// edge if the point leans along it. For the square (0,0), (0,2), (2,2), (2,0) and the point
// (3,1.5), v is (2,2) and the result (2,1.5).
Point ConvexHull::FindClosestPointFromExterior(const Point& testPoint, const std::vector<Point>& convexHullPoints) {
    if (convexHullPoints.empty()) {
        engine::Debug::LogError("FindClosestPointFromExterior() convexHullPoints == null !");
        return testPoint;
    }
    std::size_t nearest = 0;
    float best = (convexHullPoints[0] - testPoint).SqrMagnitude();
    for (std::size_t i = 1; i < convexHullPoints.size(); ++i) {
        const float d = (convexHullPoints[i] - testPoint).SqrMagnitude();
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    const std::size_t count = convexHullPoints.size();
    const Point& v = convexHullPoints[nearest];
    // Adding count before subtracting 1 keeps the unsigned index from wrapping below zero at
    // corner 0.
    const Point u = convexHullPoints[(nearest + count - 1) % count] - v;
    const Point w = convexHullPoints[(nearest + 1) % count] - v;
    const Point t = testPoint - v;
    // No upper clamp is needed: v is at least as near as the edge's other end, so the projection
    // never passes the middle of the edge.
    if (Dot(t, u) > 0.0f) return Project(t, u) + v;
    if (Dot(t, w) > 0.0f) return Project(t, w) + v;
    return v;
}

}  // namespace tolvan
