#pragma once

// One bake run, all inside the constructor: the given renderers are sorted into groups by
// kind, material slot and mood filter, each group becomes one new object under the result
// parent (mood-filtered groups under one filter node per filter configuration), and the
// results are left in BakedObjects. The sources are never changed, hidden or removed.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/util/Stopwatch.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "render/mesh/TolvanMeshBakeryOptions.h"
#include "render/mesh/TolvanMeshBakeryRendererInfo.h"

namespace tolvan {

class CommentComponent;
class LevelMoodFilteredObject;

namespace engine {
class MeshFilter;
}

class TolvanMeshBakeryBakeProcess {
public:
    struct CombineInfo {
        engine::Renderer* Renderer = nullptr;
        engine::MeshFilter* MeshFilter = nullptr;
        int32_t MaterialIndex = 0;
    };

    TolvanMeshBakeryBakeProcess(const std::vector<engine::Renderer*>& renderersToBake,
                                engine::Transform* resultObjectParent, bool addCommentComponentWithBakeResult,
                                bool saveBakedAssets, std::string proposedSavedAssetFilename,
                                TolvanMeshBakeryOptions options);

    std::vector<engine::GameObject*> BakedObjects;
    double totalCombineTime = 0.0;

    static std::string GetRendererKey(const engine::Renderer& renderer, int32_t materialIndex);
    static std::string GetComboGroupKey(const engine::Renderer& renderer, int32_t materialIndex,
                                        const LevelMoodFilteredObject* lmfo);

private:
    void Group();
    void Combine();
    engine::GameObject* CombineRenderers(const std::vector<TolvanMeshBakeryRendererInfo>& list);
    engine::GameObject* CombineMeshRenderers(const std::vector<TolvanMeshBakeryRendererInfo>& list);
    std::vector<engine::CombineInstance> CreateCombineInstance(const std::vector<TolvanMeshBakeryRendererInfo>& list,
                                                               engine::Transform* rootTransform,
                                                               engine::Renderer* rootRenderer, CommentComponent* comment);
    engine::GameObject* CombineSpriteRenderers(const std::vector<TolvanMeshBakeryRendererInfo>& list);
    std::shared_ptr<engine::Mesh> CombineSpriteRenderersProcedure(const std::vector<TolvanMeshBakeryRendererInfo>& list,
                                                                  engine::Transform* rootTransform,
                                                                  CommentComponent* comment);
    engine::GameObject* CombineParticleSystemRenderers(const std::vector<TolvanMeshBakeryRendererInfo>& list);
    // A new object at the result parent's world pose, with its comment when comments are wanted.
    engine::GameObject* NewResultObject(const std::string& name, CommentComponent** comment, const char* heading,
                                        bool alwaysComment = false);

    bool saveBakedAssets = false;
    std::string proposedSavedAssetFilename;
    TolvanMeshBakeryOptions options;
    bool addCommentComponentWithBakeResult = false;
    double startTime = 0.0;
    // Times the engine's combining alone, for totalCombineTime.
    Stopwatch stopWatch;
    // Groups in the order their keys first appeared.
    std::vector<std::pair<std::string, std::vector<TolvanMeshBakeryRendererInfo>>> rendererInfoKeyDict;
    std::vector<engine::Renderer*> renderersToBake;
    engine::Transform* resultObjectParent = nullptr;
};

}  // namespace tolvan
