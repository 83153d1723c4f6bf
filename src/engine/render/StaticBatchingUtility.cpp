/*
 * Walks the given objects in order, fills one open batch at a time and stores it when the next
 * mesh would pass the vertex limit or the list ends. Stored batches sit in one list shared by all
 * callers, which IsBatched searches to keep recorded renderers out of later calls. The runs in
 * each entry are computed here, not read back from the combined mesh, so they hold only while the
 * counting matches what Mesh::CombineMeshes appends.
 */
#include "engine/render/StaticBatchingUtility.h"

#include <algorithm>

#include "engine/math/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace tolvan::engine {

namespace {

std::vector<StaticBatch>& Batches() {
    static std::vector<StaticBatch> batches;
    return batches;
}

// Counts a vertex once however many triangles share it, as CombineMeshes does per instance. A
// vertex used by two sub-meshes counts in both, since each sub-mesh becomes its own instance.
int UsedVertices(const Mesh& mesh, int subMesh) {
    std::vector<bool> used(mesh.vertices().size(), false);
    int count = 0;
    for (int32_t v : mesh.GetTriangles(subMesh)) {
        if (!used[static_cast<std::size_t>(v)]) ++count;
        used[static_cast<std::size_t>(v)] = true;
    }
    return count;
}

void CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
    out.push_back(object);
    for (Transform* child : object->transform()->children()) CollectSubtree(child->gameObject(), out);
}

}  // namespace

void StaticBatchingUtility::Combine(GameObject* staticBatchRoot) {
    if (staticBatchRoot == nullptr) return;
    std::vector<GameObject*> objects;
    CollectSubtree(staticBatchRoot, objects);
    Combine(objects, staticBatchRoot);
}

void StaticBatchingUtility::Combine(const std::vector<GameObject*>& objects, GameObject* staticBatchRoot) {
    // Without a root the combined mesh is in world space.
    const Matrix4x4 toRoot =
        staticBatchRoot != nullptr ? staticBatchRoot->transform()->worldToLocalMatrix() : Matrix4x4::identity;
    StaticBatch batch;
    std::vector<CombineInstance> instances;
    int vertices = 0;
    auto close = [&] {
        if (batch.entries.empty()) return;
        batch.root = staticBatchRoot;
        batch.mesh = std::make_shared<Mesh>();
        batch.mesh->name = "Combined Mesh (root: " + (staticBatchRoot ? staticBatchRoot->name() : std::string("scene")) + ")";
        batch.mesh->CombineMeshes(instances, false, true);
        Batches().push_back(std::move(batch));
        batch = StaticBatch();
        instances.clear();
        vertices = 0;
    };
    for (GameObject* object : objects) {
        if (object == nullptr || !object->activeInHierarchy()) continue;
        auto* renderer = object->GetComponent<MeshRenderer>();
        auto* filter = object->GetComponent<MeshFilter>();
        if (renderer == nullptr || !renderer->enabled() || filter == nullptr || !filter->sharedMesh() ||
            IsBatched(renderer))
            continue;
        const std::shared_ptr<Mesh>& mesh = filter->sharedMesh();
        int count = 0;
        for (int s = 0; s < mesh->subMeshCount(); ++s) count += UsedVertices(*mesh, s);
        // With 40,000 vertices gathered, a mesh of 30,000 would make 70,000, so the open batch is
        // stored and this mesh starts the next one at vertex 0.
        if (vertices > 0 && vertices + count > static_cast<int>(Mesh::MaxVerticesFor16BitIndices)) close();
        // Built after the possible close, which resets both counters. The number of instances
        // serves as the sub-mesh index because CombineMeshes runs unmerged.
        StaticBatch::Entry entry{renderer, vertices, count, static_cast<int>(instances.size()), mesh->subMeshCount()};
        const Matrix4x4 matrix(toRoot * object->transform()->localToWorldMatrix());
        for (int s = 0; s < mesh->subMeshCount(); ++s) instances.push_back({mesh, s, matrix});
        batch.entries.push_back(entry);
        vertices += count;
    }
    close();
}

// This is the live list: a later Combine may move its elements and Reset empties it.
const std::vector<StaticBatch>& StaticBatchingUtility::batches() { return Batches(); }

bool StaticBatchingUtility::IsBatched(const Renderer* renderer) {
    for (const StaticBatch& batch : Batches())
        for (const StaticBatch::Entry& entry : batch.entries)
            if (entry.renderer.Get() == renderer) return true;
    return false;
}

void StaticBatchingUtility::Reset() { Batches().clear(); }

}  // namespace tolvan::engine
