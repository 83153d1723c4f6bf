#pragma once

// RaycastHit: what a ray query found. The collider is a weak handle, so a hit kept past the
// frame reads as destroyed rather than dangling once its object is gone.

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"

namespace tolvan::engine {

class Collider;
class Transform;

struct RaycastHit {
    // Where the ray entered the collider, in world space.
    Vector3 point;
    // The surface normal there, unit length; for a mesh, the face's normal turned towards the
    // ray's origin (both faces are hit).
    Vector3 normal;
    // From the ray's origin to the point.
    float distance = 0.0f;
    // The hit triangle of a mesh collider (triples of its triangles in sub-mesh order); -1
    // for the other colliders.
    int triangleIndex = -1;
    Handle<Collider> collider;

    // The collider's transform, or nullptr once it is gone.
    Transform* transform() const;
};

}  // namespace tolvan::engine
