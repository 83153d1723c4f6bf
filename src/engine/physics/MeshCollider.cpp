/*
 * Bakes a mesh into a triangle tree in its own space and moves queries there instead of moving the
 * triangles. RefreshWorldShape stores the matrices for both directions, and the ray and overlap
 * tests rely on them and on a baked shape, so they may only run after a refresh that returned
 * true. Both use the tree to narrow the candidates and then test single triangles.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>

#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/physics/internal/Intersection.h"
#include "engine/physics/internal/MeshShape.h"
#include "engine/render/Mesh.h"

namespace tolvan::engine {

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    // A failed bake leaves shape_ null but keeps the mesh, so sharedMesh() still returns it. The
    // change is reported either way, so that the previous shape stops being hit.
    shape_ = sharedMesh_ ? MeshShape::Bake(*sharedMesh_) : nullptr;
    if (sharedMesh_ && !shape_) {
        Debug::LogErrorFormat(
            "MeshCollider on '{}': mesh '{}' has no triangles or a vertex that is not finite; it cannot be hit",
            gameObject() != nullptr ? name() : std::string(), sharedMesh_->name);
    }
    ShapeChanged();
}

bool MeshCollider::RefreshWorldShape(Aabb& box) {
    if (!shape_) return false;
    localToWorld_ = transform()->localToWorldMatrix();
    // A zero determinant means the scale has flattened an axis, and the inverse needed below would
    // not exist.
    const float det = glm::determinant(glm::mat3(localToWorld_));
    if (det == 0.0f || !std::isfinite(det)) return false;
    worldToLocal_ = localToWorld_.inverse();
    const Aabb& local = shape_->bounds;
    // Each bit of the corner number selects min or max on one axis: corner 5 (binary 101) is max
    // X, min Y, max Z. All eight are needed because rotation can make any of them the outermost;
    // the first one seeds the box.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 p((corner & 1) ? local.max.x : local.min.x, (corner & 2) ? local.max.y : local.min.y,
                        (corner & 4) ? local.max.z : local.min.z);
        const Vector3 w = localToWorld_.MultiplyPoint3x4(p);
        box = corner == 0 ? Aabb{w, w} : Aabb{Vector3::Min(box.min, w), Vector3::Max(box.max, w)};
    }
    return true;
}

bool MeshCollider::RaycastWorldShape(const Vector3& origin, const Vector3& direction, float maxDistance,
                                     RayHitResult& hit, int& triangleIndex) const {
    // In the mesh's own space the ray keeps its parameter: the same t is the same point.
    const Vector3 localOrigin = worldToLocal_.MultiplyPoint3x4(origin);
    // Must not be normalised. Under scale 2 a unit direction becomes 0.5 long, so t = 4 covers 2
    // local units and is still 4 in world space.
    const Vector3 localDirection = worldToLocal_.MultiplyVector(direction);
    const MeshShape& shape = *shape_;
    int nearest = -1;
    float nearestT = maxDistance;
    shape.tree.Raycast(TreeRay(localOrigin, localDirection), maxDistance, [&](std::int32_t triangle, float maxT) {
        float t = 0.0f;
        if (!intersection::RayTriangle(localOrigin, localDirection, shape.Corner(triangle, 0),
                                       shape.Corner(triangle, 1), shape.Corner(triangle, 2), maxT, t))
            return maxT;
        // The first hit is taken whatever its t, so one at exactly maxDistance is not lost to the
        // strict comparison. Returning nearestT shortens the search for the triangles that follow.
        if (nearest < 0 || t < nearestT) {
            nearest = triangle;
            nearestT = t;
        }
        return nearestT;
    });
    if (nearest < 0) return false;
    // The normal comes from world-space corners because non-uniform scale would tilt a normal
    // carried over from mesh space. It is then turned against the ray, so a back face reports the
    // side that was hit.
    const Vector3 a = localToWorld_.MultiplyPoint3x4(shape.Corner(nearest, 0));
    const Vector3 b = localToWorld_.MultiplyPoint3x4(shape.Corner(nearest, 1));
    const Vector3 c = localToWorld_.MultiplyPoint3x4(shape.Corner(nearest, 2));
    Vector3 normal = Vector3::Cross(b - a, c - a).normalized();
    if (Vector3::Dot(normal, direction) > 0.0f) normal = -normal;
    hit.distance = nearestT;
    hit.normal = normal;
    triangleIndex = nearest;
    return true;
}

bool MeshCollider::OverlapsWorldShape(const OrientedBox& box) const {
    const MeshShape& shape = *shape_;
    // The query box's corners in the mesh's space bound the triangles worth testing exactly.
    Aabb local;
    // Here bit i of the corner number chooses the sign along box axis i.
    for (int corner = 0; corner < 8; ++corner) {
        Vector3 w = box.center;
        for (int i = 0; i < 3; ++i) w += box.axes[i] * (((corner >> i) & 1) ? box.halfExtents[i] : -box.halfExtents[i]);
        const Vector3 p = worldToLocal_.MultiplyPoint3x4(w);
        local = corner == 0 ? Aabb{p, p} : Aabb{Vector3::Min(local.min, p), Vector3::Max(local.max, p)};
    }
    bool touching = false;
    shape.tree.Query(local, [&](std::int32_t triangle) {
        // The exact test is done in world space, where the query box is still a true box;
        // non-uniform scale could skew it in mesh space. The flag is overwritten for each
        // triangle, so the callback returns false to end the walk at the first touch.
        touching = intersection::BoxTriangle(box, localToWorld_.MultiplyPoint3x4(shape.Corner(triangle, 0)),
                                             localToWorld_.MultiplyPoint3x4(shape.Corner(triangle, 1)),
                                             localToWorld_.MultiplyPoint3x4(shape.Corner(triangle, 2)));
        return !touching;
    });
    return touching;
}

void MeshCollider::CollectNavMeshSources(std::vector<NavMeshBuildSource>& sources) const {
    // Checks the mesh, not the baked shape, so a mesh that queries cannot hit is still handed on.
    if (!sharedMesh_) return;
    NavMeshBuildSource source;
    source.shape = NavMeshBuildSourceShape::Mesh;
    source.sourceObject = sharedMesh_;
    source.transform = transform()->localToWorldMatrix();
    source.component = Handle<Component>(const_cast<MeshCollider*>(this));
    sources.push_back(std::move(source));
}

}  // namespace tolvan::engine
