#pragma once

// Checks of the values a physics query is given; each refusal is logged once per call,
// naming the query, and the query then finds nothing.

#include "engine/math/Math.h"
#include "engine/physics/internal/Intersection.h"

namespace tolvan::engine {

// The unit direction of a ray, or false for a zero or non-finite direction, a non-finite
// origin or a negative or NaN maxDistance.
bool CheckRay(const char* query, const Vector3& origin, const Vector3& direction, float maxDistance, Vector3& unit);
// The box of an overlap query, or false for non-finite values, negative half extents or an
// orientation that cannot be normalised.
bool CheckBox(const char* query, const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
              OrientedBox& box);

}  // namespace tolvan::engine
