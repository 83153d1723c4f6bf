#pragma once

// A collider's shape in Bullet's terms, at a given (absolute) world scale: what a body or a
// fixed collider is made of. The shape owns whatever Bullet keeps pointers into (a mesh's
// triangles), so it is one object to keep alive.

#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/math/Math.h"

namespace tolvan::engine {

class Collider;

struct BulletShape {
    std::unique_ptr<btCollisionShape> shape;
    // Kept alive for the shape.
    std::unique_ptr<btTriangleMesh> triangles;
    std::vector<std::unique_ptr<BulletShape>> children;
};

inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBullet(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline Quaternion FromBullet(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }

// The collider's centre in its object's space, at that scale.
Vector3 ShapeCenter(const Collider& collider, const Vector3& scale);

// The collider's shape about its own centre; `offset` receives that centre in the object's
// (scaled) space. A mesh becomes its convex hull when `convex`, else a fixed triangle mesh.
// nullptr when the collider has nothing to collide with.
std::unique_ptr<BulletShape> MakeBulletShape(const Collider& collider, const Vector3& scale, bool convex,
                                             Vector3& offset);

// The shape of a body made of several colliders (or of one off its centre); an empty shape
// without any.
std::unique_ptr<BulletShape> MakeBodyShape(const std::vector<Collider*>& colliders, const Vector3& scale);

}  // namespace tolvan::engine
