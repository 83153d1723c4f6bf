#pragma once

// MeshCollider: the exact triangles of a shared mesh, placed by the object's full
// localToWorld matrix (non-uniform scale included) and hit on both faces; the hit reports
// the triangle's index. Setting the mesh takes its triangles as they are then: later edits of
// the mesh are seen once it is set again. A mesh without usable triangles (none, or a vertex
// that is not finite) is logged and hits nothing, as does a scale with a zero axis.

#include <memory>
#include <vector>

#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/physics/Collider.h"

namespace tolvan::engine {

class Mesh;
struct MeshShape;

class MeshCollider final : public Collider, public INavMeshSourceProvider {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    // The mesh in world space, for navigation surfaces that build from colliders.
    void CollectNavMeshSources(std::vector<NavMeshBuildSource>& sources) const override;
    NavMeshCollectGeometry navMeshGeometry() const override { return NavMeshCollectGeometry::PhysicsColliders; }

private:
    bool RefreshWorldShape(Aabb& box) override;
    bool RaycastWorldShape(const Vector3& origin, const Vector3& direction, float maxDistance, RayHitResult& hit,
                           int& triangleIndex) const override;
    bool OverlapsWorldShape(const OrientedBox& box) const override;

    std::shared_ptr<Mesh> sharedMesh_;
    std::shared_ptr<const MeshShape> shape_;
    Matrix4x4 localToWorld_;
    Matrix4x4 worldToLocal_;
};

}  // namespace tolvan::engine
