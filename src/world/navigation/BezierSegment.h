#pragma once

// A cubic Bézier on the ground plane from `Start` to `End`, pulled towards `P1` and `P2`.

#include "engine/math/Math.h"

namespace tolvan {

struct BezierSegment {
    engine::Vector2 Start;
    engine::Vector2 End;
    engine::Vector2 P1;
    engine::Vector2 P2;
};

}  // namespace tolvan
