/*
 * Both functions hand the renderers to the same bakery call, which groups the result under
 * resultNode's transform. They differ in one flag, in the name given to the group, and in whether
 * a file name goes along.
 */
#include "render/mesh/MeshBakingComponentV2Helper.h"

#include "engine/scene/GameObject.h"
#include "render/mesh/TolvanMeshBakery.h"

namespace tolvan {

engine::GameObject* MeshBakingComponentV2Helper::RuntimeBake(const std::vector<engine::Renderer*>& renderersToBake,
                                                             engine::GameObject* resultNode,
                                                             const TolvanMeshBakeryOptions& options) {
    // resultNode is dereferenced straight away, so it must not be null; the file name stays empty.
    return TolvanMeshBakery::BakeAndGroupUnderCommonParent(renderersToBake, resultNode->transform(), false, false,
                                                           "Runtime Baked Objects", false, "", options);
}

engine::GameObject* MeshBakingComponentV2Helper::PreBake(const std::vector<engine::Renderer*>& renderersToBake,
                                                         engine::GameObject* resultNode,
                                                         const std::string& proposedFilename,
                                                         const TolvanMeshBakeryOptions& options) {
    // The second flag is true here, and the caller's proposed file name is passed through
    // unchanged.
    return TolvanMeshBakery::BakeAndGroupUnderCommonParent(renderersToBake, resultNode->transform(), false, true,
                                                           "Pre-Baked Objects", false, proposedFilename, options);
}

}  // namespace tolvan
