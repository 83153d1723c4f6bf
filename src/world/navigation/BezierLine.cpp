/*
 * Turns a list of points into cubic segments by weighting each run of four neighbouring points.
 * Spline drives the work: it steps the index, GiveBezier fetches its four points through
 * GivePoint, and GivePoint alone decides what lies beyond the ends.
 */
#include "world/navigation/BezierLine.h"

#include <algorithm>

namespace tolvan {

using engine::Vector2;

namespace {

// In single precision, as the outlines were authored with.
constexpr float OneThird = 0.33333334f;
constexpr float TwoThirds = 0.6666667f;

}  // namespace

Vector2 BezierLine::GivePoint(int index) const {
    const int count = static_cast<int>(points.size());
    if (count == 0) return Vector2(0.0f, 0.0f);
    // The remainder of a negative index is negative, hence the added count: with 4 points, -1
    // becomes 3.
    if (isLoop) return points[static_cast<std::size_t>(((index % count) + count) % count)];
    return points[static_cast<std::size_t>(std::clamp(index, 0, count - 1))];
}

BezierSegment BezierLine::GiveBezier(int index) const {
    const Vector2 p0 = GivePoint(index), p1 = GivePoint(index + 1), p2 = GivePoint(index + 2),
                  p3 = GivePoint(index + 3);
    BezierSegment segment;
    // Equals (p0 + 4 * p1 + p2) / 6, so the curve passes near p1, not through it. End is the same
    // formula one point on, so neighbouring segments meet without a gap.
    segment.Start = Vector2(((p0 + (p1 - p0) * TwoThirds) + (p1 + (p2 - p1) * OneThird)) * 0.5f);
    segment.End = Vector2(((p1 + (p2 - p1) * TwoThirds) + (p2 + (p3 - p2) * OneThird)) * 0.5f);
    segment.P1 = Vector2(p1 + (p2 - p1) * OneThird);
    segment.P2 = Vector2(p1 + (p2 - p1) * TwoThirds);
    return segment;
}

// Exclusive bound for Spline, which starts at -1: 4 points give 3 segments open and 4 as a loop.
int BezierLine::EndIndex() const { return static_cast<int>(points.size()) - 2 + (isLoop ? 1 : 0); }

void BezierLine::Spline(const std::function<void(const BezierSegment&, int)>& segmentF) const {
    for (int index = -1; index < EndIndex(); ++index) segmentF(GiveBezier(index), index + 1);
}

Vector2 BezierLine::BezierLerp(const BezierSegment& s, float t) {
    const float u = 1.0f - t;
    return Vector2(s.Start * (u * u * u) + s.P1 * (3.0f * u * u * t) + s.P2 * (3.0f * u * t * t) + s.End * (t * t * t));
}

engine::Vector3 BezierLine::BezierLerp(const BezierSegment3D& be, float t) { return be.Lerp(t); }

}  // namespace tolvan
