#pragma once

// The bakery calls of the current baking component: a runtime bake, or a pre-bake whose
// meshes the authoring tools would save.

#include <string>
#include <vector>

#include "render/mesh/TolvanMeshBakeryOptions.h"

namespace tolvan {

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

class MeshBakingComponentV2Helper {
public:
    static engine::GameObject* RuntimeBake(const std::vector<engine::Renderer*>& renderersToBake,
                                           engine::GameObject* resultNode, const TolvanMeshBakeryOptions& options);
    static engine::GameObject* PreBake(const std::vector<engine::Renderer*>& renderersToBake,
                                       engine::GameObject* resultNode, const std::string& proposedFilename,
                                       const TolvanMeshBakeryOptions& options);
};

}  // namespace tolvan
