#pragma once

// A component that may refuse raycasts that hit the rectangles of its object or its
// children (a round button, a hole in a panel).

#include "engine/math/Math.h"

namespace tolvan::engine {

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint) = 0;
};

}  // namespace tolvan::engine
