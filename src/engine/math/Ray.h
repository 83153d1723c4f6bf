#pragma once

// Ray: a half-line from an origin along a direction, the shape of every ray query (physics
// raycasts, screen-point rays). The constructor normalises the direction; a direction too short
// to normalise becomes zero, which the queries refuse.

#include "engine/math/Math.h"

namespace tolvan::engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace tolvan::engine
