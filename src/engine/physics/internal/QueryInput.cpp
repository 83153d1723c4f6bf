/*
 * Screens the input of physics queries and turns it into the form the geometry tests take: a unit
 * direction for a ray, an OrientedBox with its own axes for an overlap. Both checks stop at the
 * first bad value and return false, and their output is meant for use only after true.
 */
#include "engine/physics/internal/QueryInput.h"

#include <cmath>

#include "engine/app/Log.h"

namespace tolvan::engine {

namespace {
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

bool CheckRay(const char* query, const Vector3& origin, const Vector3& direction, float maxDistance, Vector3& unit) {
    if (!Finite(origin)) {
        Debug::LogErrorFormat("{}: the ray's origin ({}, {}, {}) is not finite; nothing is hit", query, origin.x,
                              origin.y, origin.z);
        return false;
    }
    // A non-finite direction is turned into zero, so the test below covers it too; Finite(unit)
    // catches a normalisation that itself went wrong. A direction of (0, 0, 5) gives (0, 0, 1).
    unit = Finite(direction) ? direction.normalized() : Vector3::zero;
    if (unit == Vector3::zero || !Finite(unit)) {
        Debug::LogErrorFormat("{}: the ray's direction ({}, {}, {}) cannot be normalised; nothing is hit", query,
                              direction.x, direction.y, direction.z);
        return false;
    }
    // Written as a negated >= because comparisons with NaN are false, so NaN is refused as well.
    // Zero and infinity pass.
    if (!(maxDistance >= 0.0f)) {
        Debug::LogErrorFormat("{}: maxDistance {} is negative or NaN; nothing is hit", query, maxDistance);
        return false;
    }
    return true;
}

bool CheckBox(const char* query, const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
              OrientedBox& box) {
    if (!Finite(center) || !Finite(halfExtents)) {
        Debug::LogErrorFormat("{}: the box's centre or half extents are not finite; nothing is found", query);
        return false;
    }
    // Zero is allowed, so a box may be flat or a single point.
    if (halfExtents.x < 0.0f || halfExtents.y < 0.0f || halfExtents.z < 0.0f) {
        Debug::LogErrorFormat("{}: half extents ({}, {}, {}) are negative; nothing is found", query, halfExtents.x,
                              halfExtents.y, halfExtents.z);
        return false;
    }
    const float length = std::sqrt(orientation.x * orientation.x + orientation.y * orientation.y +
                                   orientation.z * orientation.z + orientation.w * orientation.w);
    // A quaternion of (0, 0, 0, 0) has length 0 and is refused; (0, 0, 0, 2) has length 2 and is
    // normalised below.
    if (!std::isfinite(length) || length < 1e-6f) {
        Debug::LogErrorFormat("{}: the orientation cannot be normalised; nothing is found", query);
        return false;
    }
    const Quaternion q = orientation.normalized();
    box.center = center;
    // halfExtents.x, y and z are measured along axes 0, 1 and 2, so the order matters.
    box.axes[0] = q * Vector3::right;
    box.axes[1] = q * Vector3::up;
    box.axes[2] = q * Vector3::forward;
    box.halfExtents = halfExtents;
    return true;
}

}  // namespace tolvan::engine
