#pragma once

// The six planes of a camera's view volume in world space, each pointing inwards, for
// visibility tests: a sphere or box is outside when it lies wholly behind one plane.

#include <array>

#include "engine/math/Math.h"

namespace tolvan::engine {

class Camera;

struct Frustum {
    // (normal, distance), normals of unit length: a point p is inside a plane when
    // dot(normal, p) + distance >= 0.
    std::array<Vector4, 6> planes;

    // From clip = projection × world-to-camera (Gribb and Hartmann's rows).
    static Frustum FromMatrix(const Matrix4x4& worldToClip);
    static Frustum Of(const Camera& camera);

    bool Sees(const Vector3& center, float radius) const;
    bool Sees(const Bounds& box) const;
};

}  // namespace tolvan::engine
