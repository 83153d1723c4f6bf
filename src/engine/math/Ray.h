#pragma once

// A half-line from an origin; cameras make them and physics casts them. The direction is
// normalised on construction, so GetPoint(d) is d units from the origin (a zero direction
// stays zero and every point is the origin).

#include "engine/math/Math.h"

namespace tolvan::engine {

struct Ray {
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace tolvan::engine
