#pragma once

// Places a fishing widget at the canvas point of a world position raised by a height, while
// the main camera exists; without it the widget keeps its last place.

#include "engine/math/Math.h"

namespace tolvan::engine {
class Transform;
}

namespace tolvan {

void PlaceOverWorldPoint(engine::Transform& widget, const engine::Vector3& worldPosition, float height);

}  // namespace tolvan
