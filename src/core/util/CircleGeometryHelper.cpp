/*
 * Finds the smallest circle around a point set by trying the circles that its convex hull points
 * define. MakeConvexHull drops the points inside a box taken from four extreme corners, then walks
 * around the rest by pseudo-angle. FindMinimalBoundingCircle tries each hull pair as a diameter,
 * then each hull triple through FindCircle, which intersects two perpendicular bisectors, and
 * keeps the smallest circle that passes CircleEnclosesPoints. Radii stay squared until the end, so
 * comparisons need no square root. The methods share no state.
 */
#include "core/util/CircleGeometryHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace tolvan {

namespace {

float SquaredDistance(engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

void CircleGeometryHelper::FindMinimalBoundingCircle(const std::vector<engine::Vector2>& points,
                                                     engine::Vector2& center, float& radius) {
    if (points.empty()) {
        throw std::invalid_argument("FindMinimalBoundingCircle needs at least one point");
    }
    const std::vector<engine::Vector2> hull = MakeConvexHull(points);
    constexpr float start = std::numeric_limits<float>::max();
    engine::Vector2 bestCenter = points.front();
    float bestRadius2 = start;

    // Signed, because count - 2 is negative for a one-point hull; an unsigned value would wrap and
    // the loops would index past the end.
    const int count = static_cast<int>(hull.size());
    for (int i = 0; i < count - 1; ++i) {
        for (int j = i + 1; j < count; ++j) {
            const engine::Vector2 testCenter((hull[i].x + hull[j].x) / 2.0f, (hull[i].y + hull[j].y) / 2.0f);
            const float testRadius2 = SquaredDistance(testCenter, hull[i]);
            // The two defining points are skipped, since rounding could place them just outside
            // their own circle. The radius comparison comes first and saves the hull scan for a
            // circle that cannot win.
            if (testRadius2 < bestRadius2 && CircleEnclosesPoints(testCenter, testRadius2, hull, i, j, -1)) {
                bestCenter = testCenter;
                bestRadius2 = testRadius2;
            }
        }
    }
    // Two points are not always enough: for (0, 0), (4, 0) and (2, 3) the widest pair circle has
    // squared radius 4 around (2, 0), but (2, 3) lies at squared distance 9. The circle through
    // all three has squared radius about 4.69.
    for (int i = 0; i < count - 2; ++i) {
        for (int j = i + 1; j < count - 1; ++j) {
            for (int k = j + 1; k < count; ++k) {
                engine::Vector2 testCenter;
                float testRadius2 = 0.0f;
                FindCircle(hull[i], hull[j], hull[k], testCenter, testRadius2);
                // A triple whose bisectors are parallel gives an infinite or NaN radius, which is
                // not less than the largest float, so it is rejected here.
                if (testRadius2 < bestRadius2 && CircleEnclosesPoints(testCenter, testRadius2, hull, i, j, k)) {
                    bestCenter = testCenter;
                    bestRadius2 = testRadius2;
                }
            }
        }
    }

    center = bestCenter;
    // The start value remains when no circle was accepted, as with a one-point hull, where neither
    // search runs.
    radius = bestRadius2 == start ? 0.0f : std::sqrt(bestRadius2);
}

std::vector<engine::Vector2> CircleGeometryHelper::MakeConvexHull(const std::vector<engine::Vector2>& points) {
    if (points.empty()) {
        throw std::invalid_argument("MakeConvexHull needs at least one point");
    }
    std::vector<engine::Vector2> candidates = HullCull(points);

    std::size_t startIndex = 0;
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        const engine::Vector2 p = candidates[i];
        const engine::Vector2 best = candidates[startIndex];
        if (p.y < best.y || (p.y == best.y && p.x < best.x)) {
            startIndex = i;
        }
    }
    std::vector<engine::Vector2> hull{candidates[startIndex]};
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(startIndex));

    // Lower bound for the next edge's angle. Edge angles do not decrease on a counter-clockwise
    // walk, so candidates at a smaller angle lie behind it and are ignored.
    float sweep = 0.0f;
    while (!candidates.empty()) {
        const engine::Vector2 last = hull.back();
        std::size_t bestIndex = 0;
        float bestAngle = 3600.0f;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const float angle = AngleValue(last.x, last.y, candidates[i].x, candidates[i].y);
            // A duplicate of the last hull point has angle 3600, which fails the strict
            // comparison, so it is not chosen.
            if (angle >= sweep && angle < bestAngle) {
                bestIndex = i;
                bestAngle = angle;
            }
        }
        // The walk ends when the way back to the first point comes no later than the best
        // candidate. On the first pass this angle is 3600, the point against itself, so the walk
        // stops there only if no candidate but duplicates is left.
        const float closing = AngleValue(last.x, last.y, hull.front().x, hull.front().y);
        if (closing >= sweep && closing <= bestAngle) {
            break;
        }
        hull.push_back(candidates[bestIndex]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(bestIndex));
        sweep = bestAngle;
    }
    return hull;
}

std::vector<engine::Vector2> CircleGeometryHelper::HullCull(const std::vector<engine::Vector2>& points) {
    if (points.empty()) {
        return {};
    }
    const engine::Rect box = GetMinMaxBox(points);
    std::vector<engine::Vector2> result;
    for (const engine::Vector2 p : points) {
        // The comparisons include the border, so the extreme points that define the box stay in
        // the result.
        if (p.x <= box.xMin() || p.x >= box.xMax() || p.y <= box.yMin() || p.y >= box.yMax()) {
            result.push_back(p);
        }
    }
    return result;
}

// Takes the inner bounds of the four corners: corners (0, 0), (4, 1), (1, 4) and (5, 5) give x
// from 1 to 4 and y from 1 to 4. The width or height can be negative when the corners do not span
// a box.
engine::Rect CircleGeometryHelper::GetMinMaxBox(const std::vector<engine::Vector2>& points) {
    engine::Vector2 ul, ur, ll, lr;
    GetMinMaxCorners(points, ul, ur, ll, lr);
    const float xMin = std::max(ul.x, ll.x);
    const float yMin = std::max(ul.y, ur.y);
    const float xMax = std::min(ur.x, lr.x);
    const float yMax = std::min(ll.y, lr.y);
    return engine::Rect{xMin, yMin, xMax - xMin, yMax - yMin};
}

void CircleGeometryHelper::GetMinMaxCorners(const std::vector<engine::Vector2>& points, engine::Vector2& ul,
                                            engine::Vector2& ur, engine::Vector2& ll, engine::Vector2& lr) {
    if (points.empty()) {
        throw std::invalid_argument("GetMinMaxCorners needs at least one point");
    }
    ul = ur = ll = lr = points.front();
    for (const engine::Vector2 p : points) {
        // The four tests find the extremes along the diagonals, with y growing downward in the
        // corner names: ul has the smallest x + y. On a tie the earlier point stays.
        if (-p.x - p.y > -ul.x - ul.y) {
            ul = p;
        }
        if (p.x - p.y > ur.x - ur.y) {
            ur = p;
        }
        if (p.y - p.x > ll.y - ll.x) {
            ll = p;
        }
        if (p.x + p.y > lr.x + lr.y) {
            lr = p;
        }
    }
}

float CircleGeometryHelper::AngleValue(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float t = std::fabs(dx) + std::fabs(dy);
    float value = t == 0.0f ? 40.0f : dy / t;
    // The quotient dy / t runs from -1 to 1, and these branches unfold it into 0 to 4 around the
    // circle. (1, 1) gives 45 and (-1, -1) gives 2.5 * 90 = 225. Between the axes only the order
    // is exact: (1, 3) gives 67.5, not the true 71.6.
    if (dx < 0.0f) {
        value = 2.0f - value;
    } else if (dy < 0.0f) {
        value = value + 4.0f;
    }
    return value * 90.0f;
}

bool CircleGeometryHelper::CircleEnclosesPoints(engine::Vector2 center, float radius2,
                                                const std::vector<engine::Vector2>& points, int skip1, int skip2,
                                                int skip3) {
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        if (i == skip1 || i == skip2 || i == skip3) {
            continue;
        }
        if (SquaredDistance(center, points[static_cast<std::size_t>(i)]) > radius2) {
            return false;
        }
    }
    return true;
}

void CircleGeometryHelper::FindCircle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2& center,
                                      float& radius2) {
    const engine::Vector2 m1((a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f);
    const engine::Vector2 m2((b.x + c.x) / 2.0f, (b.y + c.y) / 2.0f);
    const engine::Vector2 d1(-(b.y - a.y), b.x - a.x);
    const engine::Vector2 d2(-(c.y - b.y), c.x - b.x);
    bool linesIntersect = false;
    bool segmentsIntersect = false;
    engine::Vector2 closeP1, closeP2;
    // For (0, 0), (4, 0) and (4, 4) the bisectors start at (2, 0) and (4, 2) and meet at (2, 2),
    // so the squared radius is 8.
    FindIntersection(m1, m1 + d1, m2, m2 + d2, linesIntersect, segmentsIntersect, center, closeP1, closeP2);
    radius2 = SquaredDistance(center, a);
}

void CircleGeometryHelper::FindIntersection(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                                            engine::Vector2 p4, bool& linesIntersect, bool& segmentsIntersect,
                                            engine::Vector2& intersection, engine::Vector2& closeP1,
                                            engine::Vector2& closeP2) {
    const engine::Vector2 u = p2 - p1;
    const engine::Vector2 v = p4 - p3;
    const float den = u.y * v.x - u.x * v.y;
    float t1 = ((p1.x - p3.x) * v.y + (p3.y - p1.y) * v.x) / den;
    // The divisor changes sign because the two lines swap roles in the cross product.
    float t2 = ((p3.x - p1.x) * u.y + (p1.y - p3.y) * u.x) / -den;
    linesIntersect = true;
    intersection = engine::Vector2(p1.x + u.x * t1, p1.y + u.y * t1);
    segmentsIntersect = t1 >= 0.0f && t1 <= 1.0f && t2 >= 0.0f && t2 <= 1.0f;
    // The intersection and the segment test above read the unclamped parameters, so clamping must
    // come after them.
    t1 = std::clamp(t1, 0.0f, 1.0f);
    t2 = std::clamp(t2, 0.0f, 1.0f);
    closeP1 = engine::Vector2(p1.x + u.x * t1, p1.y + u.y * t1);
    closeP2 = engine::Vector2(p3.x + v.x * t2, p3.y + v.y * t2);
}

}  // namespace tolvan
