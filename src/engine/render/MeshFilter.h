#pragma once

// MeshFilter: the mesh a MeshRenderer on the same object shows. sharedMesh is shared with
// everything else that uses it; mesh() makes this filter's own copy on first access and keeps
// it (as renderers do with materials), so editing it leaves the shared mesh alone. A
// navigation surface that builds from render meshes takes the shared mesh in world space.

#include <memory>
#include <vector>

#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace tolvan::engine {

class MeshFilter : public Component, public INavMeshSourceProvider {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) : Component(other), mesh_(other.mesh_) {}
    MeshFilter& operator=(const MeshFilter& other) {
        mesh_ = other.mesh_;
        owned_.reset();
        return *this;
    }

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        owned_ = mesh_;
    }

    void CollectNavMeshSources(std::vector<NavMeshBuildSource>& sources) const override;
    NavMeshCollectGeometry navMeshGeometry() const override { return NavMeshCollectGeometry::RenderMeshes; }

private:
    std::shared_ptr<Mesh> mesh_;
    std::weak_ptr<Mesh> owned_;
};

}  // namespace tolvan::engine
