#pragma once

// The exact shape tests of the physics queries, in world space and float maths.
//
// Rays: `direction` is unit length for the convex shapes, so distances are in metres; a ray
// whose origin lies inside a convex shape does not hit it (it would hit at distance 0 from
// the inside, which the engine never reports). Triangles are hit from either side, with any
// direction length (the result is in multiples of it). Overlaps count touching as overlapping.

#include "engine/math/Math.h"
#include "engine/physics/internal/AabbTree.h"

namespace tolvan::engine {

// A box with its own axes (unit, perpendicular) and half extents along them.
struct OrientedBox {
    Vector3 center;
    Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
    Vector3 halfExtents;

    // The world-axis box around it.
    Aabb Enclosing() const;
    // Coordinates along the box's axes, relative to its centre.
    Vector3 ToLocal(const Vector3& point) const;
};

struct RayHitResult {
    float distance = 0.0f;
    Vector3 normal;
};

namespace intersection {

bool RayBox(const Vector3& origin, const Vector3& direction, const OrientedBox& box, float maxDistance,
            RayHitResult& hit);
bool RaySphere(const Vector3& origin, const Vector3& direction, const Vector3& center, float radius, float maxDistance,
               RayHitResult& hit);
// The capsule of all points within `radius` of the segment p0-p1.
bool RayCapsule(const Vector3& origin, const Vector3& direction, const Vector3& p0, const Vector3& p1, float radius,
                float maxDistance, RayHitResult& hit);
// Both faces; t in multiples of `direction` within [0, maxT].
bool RayTriangle(const Vector3& origin, const Vector3& direction, const Vector3& v0, const Vector3& v1,
                 const Vector3& v2, float maxT, float& t);

bool BoxBox(const OrientedBox& a, const OrientedBox& b);
bool BoxSphere(const OrientedBox& box, const Vector3& center, float radius);
bool BoxCapsule(const OrientedBox& box, const Vector3& p0, const Vector3& p1, float radius);
bool BoxTriangle(const OrientedBox& box, const Vector3& v0, const Vector3& v1, const Vector3& v2);

// Squared distances, exposed for the shape tests above and their checks.
float PointSegmentDistanceSquared(const Vector3& point, const Vector3& a, const Vector3& b);
float SegmentSegmentDistanceSquared(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2);

}  // namespace intersection
}  // namespace tolvan::engine
