/*
 * Holds one mesh, swaps it for a private copy when mesh() is called, and offers the mesh it
 * currently holds to navigation.
 */
#include "engine/render/MeshFilter.h"

#include "engine/math/Transform.h"

namespace tolvan::engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    // owned_ marks the mesh this filter may edit; once SetSharedMesh puts another in place the two
    // differ, and the next call copies again.
    if (!mesh_ || owned_.lock() == mesh_) return mesh_;
    auto copy = std::make_shared<Mesh>(*mesh_);
    copy->name = mesh_->name.empty() ? std::string() : mesh_->name + " Instance";
    mesh_ = copy;
    owned_ = copy;
    return copy;
}

void MeshFilter::CollectNavMeshSources(std::vector<NavMeshBuildSource>& sources) const {
    if (!mesh_) return;
    NavMeshBuildSource source;
    source.shape = NavMeshBuildSourceShape::Mesh;
    source.sourceObject = mesh_;
    source.transform = transform()->localToWorldMatrix();
    source.component = Handle<Component>(const_cast<MeshFilter*>(this));
    sources.push_back(std::move(source));
}

}  // namespace tolvan::engine
