#pragma once

// A corner of an authored area, a child object of its area, with the Bézier handles of the
// corner.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tolvan {

class PointsArea;

class PolyPoint : public engine::Component {
public:
    engine::Vector3 Position() const;
    // The area on the parent object; none without one.
    PointsArea* Area() const;

    engine::Vector3 firstHandlePosition;
    engine::Vector3 secondHandlePosition;
};

}  // namespace tolvan
