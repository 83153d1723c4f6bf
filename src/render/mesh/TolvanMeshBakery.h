#pragma once

// Merges the many renderers of a scene subtree into a few combined objects (one per kind,
// material slot and mood filter), so an area is drawn with few draw calls. What becomes of
// the sources is the caller's business.

#include <string>
#include <vector>

#include "render/mesh/TolvanMeshBakeryOptions.h"

namespace tolvan {

namespace engine {
class GameObject;
class Renderer;
class Transform;
}  // namespace engine

class TolvanMeshBakery {
public:
    static std::vector<engine::GameObject*> Bake(const std::vector<engine::Renderer*>& renderersToBake,
                                                 engine::Transform* resultObjectsParent,
                                                 bool addCommentComponentWithBakeResult, bool saveMeshAsset,
                                                 const std::string& proposedSavedAssetFilename,
                                                 const TolvanMeshBakeryOptions& options);
    // The results under one new child named `resultObjectName`; a single result is only
    // renamed when `noNewParentObjectIfSingleResult` is set.
    static engine::GameObject* BakeAndGroupUnderCommonParent(const std::vector<engine::Renderer*>& renderersToBake,
                                                             engine::Transform* resultObjectParent,
                                                             bool addCommentComponentWithBakeResult, bool saveMeshAsset,
                                                             const std::string& resultObjectName,
                                                             bool noNewParentObjectIfSingleResult,
                                                             const std::string& proposedSavedAssetFilename,
                                                             const TolvanMeshBakeryOptions& options);
};

}  // namespace tolvan
