#pragma once

// SkinnedMeshRenderer: a mesh bent by bones. Nothing is skinned; the bounds are the mesh's
// (or localBounds once set) in the space of the root bone, the renderer's own transform
// without one, as the engine keeps them for culling.

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Handle.h"

namespace tolvan::engine {

class Transform;

class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
    std::vector<Handle<Transform>> bones;
    Handle<Transform> rootBone;
    bool updateWhenOffscreen = false;

    SkinnedMeshRenderer() = default;

    Bounds localBounds() const override;
    void SetLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }
    Bounds bounds() const override;

private:
    std::optional<Bounds> localBounds_;
};

}  // namespace tolvan::engine
