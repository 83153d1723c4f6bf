/*
 * Evaluates a cubic in space and flattens it into a point list. InterpolatePoints stores the
 * limits, seeds the list with both ends, and Split then recursively inserts midpoints between
 * them.
 */
#include "world/navigation/BezierSegment3D.h"

namespace tolvan {

using engine::Vector3;

Vector3 BezierSegment3D::Lerp(float t) const {
    const Vector3 a = Vector3::LerpUnclamped(start, p1, t);
    const Vector3 b = Vector3::LerpUnclamped(p1, p2, t);
    const Vector3 c = Vector3::LerpUnclamped(p2, end, t);
    return Vector3::LerpUnclamped(Vector3::LerpUnclamped(a, b, t), Vector3::LerpUnclamped(b, c, t), t);
}

std::list<Vector3> BezierSegment3D::InterpolatePoints(float minDistance, float minAngleDegrees) const {
    BezierSegment3D::minDist = minDistance;
    BezierSegment3D::minAngle = minAngleDegrees;
    std::list<Vector3> points{Lerp(0.0f), Lerp(1.0f)};
    Split(0.0f, 1.0f, points, points.begin(), std::prev(points.end()), false, 0);
    // Dropping t = 1 lets chained curves be joined without repeating the shared point.
    points.pop_back();
    return points;
}

void BezierSegment3D::Split(float a, float b, std::list<Vector3>& points, std::list<Vector3>::iterator first,
                            std::list<Vector3>::iterator last, bool parentStraight, int depth) const {
    // The chord is compared squared: a limit of 4 stops at length 2.
    if (depth >= MaxDepth || Vector3(*first - *last).sqrMagnitude() <= minDist) return;
    const float middle = (a + b) * 0.5f;
    const Vector3 m = Lerp(middle);
    const bool straight = Vector3::Angle(m - *first, *last - m) < minAngle;
    // One straight reading is not enough: the midpoint of an S-shaped curve can lie on its chord,
    // so the parent interval must have been straight too.
    if (straight && parentStraight) return;
    // List iterators survive insertion, so first and last stay usable in both recursive calls.
    const auto inserted = points.insert(last, m);
    Split(a, middle, points, first, inserted, straight, depth + 1);
    Split(middle, b, points, inserted, last, straight, depth + 1);
}

}  // namespace tolvan
