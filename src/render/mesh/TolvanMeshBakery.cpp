/*
 * Offers two ways into the bake process: Bake returns the resulting objects as a list, and
 * BakeAndGroupUnderCommonParent calls Bake and reduces that list to a single named object.
 */
#include "render/mesh/TolvanMeshBakery.h"

#include "core/util/ExtensionMethods.h"
#include "engine/scene/GameObject.h"
#include "render/mesh/TolvanMeshBakeryBakeProcess.h"

namespace tolvan {

std::vector<engine::GameObject*> TolvanMeshBakery::Bake(const std::vector<engine::Renderer*>& renderersToBake,
                                                        engine::Transform* resultObjectsParent,
                                                        bool addCommentComponentWithBakeResult, bool saveMeshAsset,
                                                        const std::string& proposedSavedAssetFilename,
                                                        const TolvanMeshBakeryOptions& options) {
    // The constructor does the whole bake, so the results can be read straight away. The list is
    // copied out because the process object ends with this call.
    TolvanMeshBakeryBakeProcess process(renderersToBake, resultObjectsParent, addCommentComponentWithBakeResult,
                                        saveMeshAsset, proposedSavedAssetFilename, options);
    return process.BakedObjects;
}

// With the single-result flag set, one result is renamed and returned where it is. Otherwise a new
// object is made to hold the results, so three results give one object with three children, and no
// results give an empty one.
engine::GameObject* TolvanMeshBakery::BakeAndGroupUnderCommonParent(
    const std::vector<engine::Renderer*>& renderersToBake, engine::Transform* resultObjectParent,
    bool addCommentComponentWithBakeResult, bool saveMeshAsset, const std::string& resultObjectName,
    bool noNewParentObjectIfSingleResult, const std::string& proposedSavedAssetFilename,
    const TolvanMeshBakeryOptions& options) {
    const std::vector<engine::GameObject*> results = Bake(renderersToBake, resultObjectParent,
                                                          addCommentComponentWithBakeResult, saveMeshAsset,
                                                          proposedSavedAssetFilename, options);
    if (results.size() == 1 && noNewParentObjectIfSingleResult) {
        results.front()->SetName(resultObjectName);
        return results.front();
    }
    engine::GameObject* group = ExtensionMethods::CreateEmptyChild(
        resultObjectParent != nullptr ? resultObjectParent->gameObject() : nullptr, resultObjectName, false);
    // Keeps world poses, so grouping does not shift the baked objects.
    for (engine::GameObject* result : results) result->transform()->SetParent(group->transform(), true);
    return group;
}

}  // namespace tolvan
