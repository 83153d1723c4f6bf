/*
 * Derives six world-space planes from a camera's combined matrix and tests shapes against one
 * plane at a time, so a shape outside near a corner, yet wholly behind no single plane, still
 * counts as seen.
 */
#include "engine/camera/internal/Frustum.h"

#include <cmath>

#include "engine/camera/Camera.h"

namespace tolvan::engine {

Frustum Frustum::FromMatrix(const Matrix4x4& m) {
    // glm is column-major: row i is (m[0][i], m[1][i], m[2][i], m[3][i]).
    auto row = [&m](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    Frustum f;
    // A point in view has -w <= x, y, z <= w in clip space, hence row 3 plus and minus each axis
    // row.
    f.planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (Vector4& p : f.planes) {
        const float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        // Scaling w as well keeps the plane in place and makes results comparable with a radius.
        if (length > 0.0f) p = Vector4(p.x / length, p.y / length, p.z / length, p.w / length);
    }
    return f;
}

Frustum Frustum::Of(const Camera& camera) {
    return FromMatrix(Matrix4x4(camera.projectionMatrix() * camera.worldToCameraMatrix()));
}

bool Frustum::Sees(const Vector3& c, float radius) const {
    for (const Vector4& p : planes) {
        if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -radius) return false;
    }
    return true;
}

bool Frustum::Sees(const Bounds& box) const {
    const Vector3 c = box.center;
    const Vector3 e = box.extents;
    for (const Vector4& p : planes) {
        // The box's reach towards the plane's normal.
        const float reach = e.x * std::abs(p.x) + e.y * std::abs(p.y) + e.z * std::abs(p.z);
        if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -reach) return false;
    }
    return true;
}

}  // namespace tolvan::engine
