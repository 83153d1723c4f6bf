#pragma once

// A cubic Bézier in space, and its adaptive subdivision into points: dense where it bends,
// sparse where it runs straight.

#include <list>

#include "engine/math/Math.h"

namespace tolvan {

struct BezierSegment3D {
    engine::Vector3 start;
    engine::Vector3 end;
    engine::Vector3 p1;
    engine::Vector3 p2;

    // The limits of the last subdivision: an interval whose chord is this short (squared) is
    // not split, and a bend below this many degrees counts as straight.
    static inline float minDist = 1.0f;
    static inline float minAngle = 10.0f;
    // Halvings of one interval at most: limits of zero or below would split forever.
    static constexpr int MaxDepth = 16;

    // The curve at `t` by repeated linear interpolation.
    engine::Vector3 Lerp(float t) const;
    // The points from t = 0 up to, not including, t = 1; stores the limits class-wide.
    std::list<engine::Vector3> InterpolatePoints(float minDist, float minAngle) const;

private:
    void Split(float a, float b, std::list<engine::Vector3>& points, std::list<engine::Vector3>::iterator first,
               std::list<engine::Vector3>::iterator last, bool parentStraight, int depth) const;
};

}  // namespace tolvan
