/*
 * The mesh is looked up through the MeshFilter on every call and nothing is cached, so a mesh
 * swapped there shows in the bounds at once.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace tolvan::engine {

const Mesh* MeshRenderer::mesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
    const Mesh* shown = mesh();
    return shown ? shown->bounds() : Bounds();
}

}  // namespace tolvan::engine
