#pragma once

// StaticBatchingUtility: the engine's static batching, recorded rather than drawn. Combine
// gathers the mesh renderers (enabled, on active objects, with a mesh) of a subtree or of a
// list of objects into combined meshes in the batch root's space, and records which renderer
// owns which run of vertices; a renderer batched once is not batched again. A batch holds at
// most 65,535 vertices (16-bit indices); more start another batch. The renderers and their
// objects are left as they are: nothing draws, so the speed-up is not modelled.

#include <memory>
#include <vector>

#include "engine/scene/Handle.h"

namespace tolvan::engine {

class GameObject;
class Mesh;
class Renderer;

struct StaticBatch {
    struct Entry {
        Handle<Renderer> renderer;
        int firstVertex = 0;
        int vertexCount = 0;
        // The combined mesh's sub-meshes from here, one per sub-mesh of the renderer's mesh.
        int firstSubMesh = 0;
        int subMeshCount = 0;
    };
    Handle<GameObject> root;
    std::shared_ptr<Mesh> mesh;
    std::vector<Entry> entries;
};

class StaticBatchingUtility {
public:
    static void Combine(GameObject* staticBatchRoot);
    static void Combine(const std::vector<GameObject*>& objects, GameObject* staticBatchRoot);

    static const std::vector<StaticBatch>& batches();
    static bool IsBatched(const Renderer* renderer);
    // Forgets every batch (tests).
    static void Reset();
};

}  // namespace tolvan::engine
