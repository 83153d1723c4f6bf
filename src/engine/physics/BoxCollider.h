#pragma once

// BoxCollider: a box around `center` (in the object's local space) of `size`, turned with the
// object and scaled along each of its local axes. A size with one zero axis is a plate, hit
// from both sides; with two or three zero axes there is nothing to hit. A navigation surface
// that builds from colliders takes it as a solid box.

#include <vector>

#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/physics/Collider.h"

namespace tolvan::engine {

class BoxCollider final : public Collider, public INavMeshSourceProvider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& value);
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& value);

    void CollectNavMeshSources(std::vector<NavMeshBuildSource>& sources) const override;
    NavMeshCollectGeometry navMeshGeometry() const override { return NavMeshCollectGeometry::PhysicsColliders; }

private:
    bool RefreshWorldShape(Aabb& box) override;
    bool RaycastWorldShape(const Vector3& origin, const Vector3& direction, float maxDistance, RayHitResult& hit,
                           int& triangleIndex) const override;
    bool OverlapsWorldShape(const OrientedBox& box) const override;

    Vector3 center_{0.0f, 0.0f, 0.0f};
    Vector3 size_{1.0f, 1.0f, 1.0f};
    // In world space since the last refresh.
    Vector3 worldCenter_;
    Vector3 worldAxes_[3];
    Vector3 worldHalfExtents_;
};

}  // namespace tolvan::engine
