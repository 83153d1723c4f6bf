/*
 * Merges the meshes of the added objects into one new object in two passes. The first merges, for
 * each sub-mesh index, that sub-mesh of every source that has it, moved to world space; the second
 * sets the merged meshes side by side as sub-meshes. AddObjects has to come before Apply, which
 * logs an error and returns nullptr if it finds no mesh.
 */
#include "engine/render/MeshCombiningBaker.h"

#include <algorithm>
#include <memory>

#include "engine/app/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace tolvan::engine {

void MeshCombiningBaker::AddObjects(const std::vector<GameObject*>& objects, bool keepSourceRenderersEnabled) {
    // There is one flag for the whole baker: the last call decides for objects added earlier too.
    keepSourcesEnabled_ = keepSourceRenderersEnabled;
    for (GameObject* object : objects)
        if (object != nullptr) objects_.emplace_back(object);
}

GameObject* MeshCombiningBaker::Apply() {
    struct Source {
        std::shared_ptr<Mesh> mesh;
        Matrix4x4 toWorld;
        MeshRenderer* renderer;
    };
    std::vector<Source> sources;
    int slots = 0;
    for (const Handle<GameObject>& handle : objects_) {
        GameObject* object = handle.Get();
        const MeshFilter* filter = object != nullptr ? object->GetComponent<MeshFilter>() : nullptr;
        // sharedMesh() is read rather than mesh(), which would give the filter its own copy.
        if (filter == nullptr || !filter->sharedMesh()) continue;
        sources.push_back({filter->sharedMesh(), object->transform()->localToWorldMatrix(),
                           object->GetComponent<MeshRenderer>()});
        slots = std::max(slots, filter->sharedMesh()->subMeshCount());
    }
    if (sources.empty()) {
        Debug::LogError("MeshCombiningBaker on " + gameObject()->name() + ": none of the added objects has a mesh");
        return nullptr;
    }
    // One merged mesh per slot, then the slots side by side as sub-meshes.
    std::vector<CombineInstance> perSlot;
    // With sources of one and three sub-meshes, slot 0 merges both and slots 1 and 2 hold only the
    // second source's.
    for (int slot = 0; slot < slots; ++slot) {
        std::vector<CombineInstance> entries;
        for (const Source& source : sources)
            if (slot < source.mesh->subMeshCount()) entries.push_back({source.mesh, slot, source.toWorld});
        auto merged = std::make_shared<Mesh>();
        merged->CombineMeshes(entries, true, true);
        perSlot.push_back({std::move(merged), 0, Matrix4x4::identity});
    }
    auto mesh = std::make_shared<Mesh>();
    // The vertices are in world space already, so the matrices are left out this time.
    mesh->CombineMeshes(perSlot, false, false);
    if (!includeVertexColors) mesh->SetColors({});
    mesh->RecalculateBounds();

    GameObject* result = GameObject::Create(gameObject()->name() + " (Combined)");
    result->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    result->AddComponent<MeshRenderer>();
    // Done last, so the early return above leaves the source renderers as they were.
    if (!keepSourcesEnabled_) {
        for (const Source& source : sources)
            if (source.renderer != nullptr) source.renderer->SetEnabled(false);
    }
    return result;
}

}  // namespace tolvan::engine
