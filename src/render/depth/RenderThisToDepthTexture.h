#pragma once

// Marks a template's object (or its whole tree) to be drawn into the depth-normals texture:
// a group of renderers that registers itself with the scene's depth renderer while enabled.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "render/depth/RendererData.h"

namespace tolvan {

class RenderThisToDepthTexture : public engine::Component {
public:
    static void RegisterType();

    // Every renderer of the tree, inactive ones too, instead of the object's own.
    bool IncludeAllChildRenderers = false;
    // Its renderers move: never batched, and their culling spheres follow them.
    bool HasMovingElements = false;
    // Shared, so the strategies can tell one group's renderers by identity.
    std::vector<std::shared_ptr<RendererData>> RendererDatas;

    void BuildLists();
    // Removal, then addition.
    void ReRegister();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnTransformChildrenChanged() override;

private:
    bool listsBuilt = false;
};

}  // namespace tolvan
