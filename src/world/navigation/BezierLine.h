#pragma once

// A smooth line through points, as cubic Bézier segments: segment k runs between points k
// and k + 1, shaped by their neighbours. A loop closes from the last point to the first.

#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "world/navigation/BezierSegment.h"
#include "world/navigation/BezierSegment3D.h"

namespace tolvan {

class BezierLine {
public:
    bool isLoop = false;
    std::vector<engine::Vector2> points;

    // A loop wraps indices from -count upwards; an open line clamps them. No points: zero.
    engine::Vector2 GivePoint(int index) const;
    // The segment between points index + 1 and index + 2.
    BezierSegment GiveBezier(int index) const;
    int EndIndex() const;
    // Every segment in order with the index of the point it starts at.
    void Spline(const std::function<void(const BezierSegment&, int)>& segmentF) const;

    static engine::Vector2 BezierLerp(const BezierSegment& segment, float t);
    static engine::Vector3 BezierLerp(const BezierSegment3D& be, float t);
};

}  // namespace tolvan
