#pragma once

// Put by level designers on the root of a group of static scenery: in RuntimeBake the group
// is baked when its object is created and the sources are destroyed, disabled or archived;
// in PreBake the authoring tools did the same once and the content ships baked. The rest is
// what the authoring tools drive (the un-bake, the list edits, what the settings show), kept
// so content made with them behaves the same.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "render/mesh/MeshBakingModes.h"

namespace tolvan {

namespace engine {
class Renderer;
}

class MeshBakingComponent : public engine::Component {
public:
    static void RegisterType();

    static constexpr const char* BakingSourceNameAddon = " - [baking source]";
    static constexpr const char* MeshBakingSourcesSubFolder = "Assets/Arts/Data/~MeshBakingSources";

    // The settings panel's labels and note.
    static constexpr const char* IncludeListLabel = "GameObjects to <color=#00BB00>INCLUDE</color>";
    static constexpr const char* ExcludeListLabel = "GameObjects to <color=#D40000>EXCLUDE</Color>";
    static constexpr const char* UnBakeButtonLabel = "Un-Bake";
    static constexpr const char* RuntimeBakingEnabledButtonLabel = "Runtime Baking <b><color=#00BB00>ENABLED</color></b>";
    static constexpr const char* RuntimeBakingDisabledButtonLabel =
        "Runtime Baking <b><color=#D40000>DISABLED</color></b>";
    static constexpr const char* SourcesInBundlesNote =
        "Note: Source meshes are only disabled. If only referenced in this object they will increase the "
        "assetbundles/client size!";

    int32_t oldGameObjectAmount = 0;
    bool IsBaked = false;
    bool IsRuntimeBakingEnabled = true;
    std::string LastMeshBakingSavePath;
    std::string BakingSourcePrefabName;
    std::vector<engine::Handle<engine::GameObject>> DisabledSources;
    engine::Handle<engine::GameObject> BakedObjectsRoot;
    MeshBakingMode BakingMode = MeshBakingMode::RuntimeBake;
    MeshBakingSelectionMode SelectionMode = MeshBakingSelectionMode::BakeAllChildren;
    MeshBakingSourcesTreatment SourcesTreatment = MeshBakingSourcesTreatment::MoveIntoArchive;
    MeshBakingNavMeshObstaclesTreatment NavMeshObstaclesTreatment =
        MeshBakingNavMeshObstaclesTreatment::IncludeInBakingOutput;
    std::string Comment;
    std::vector<engine::Handle<engine::GameObject>> GameObjectsToInclude;
    std::vector<engine::Handle<engine::GameObject>> GameObjectsToExclude;

    void Awake() override;

    bool ExecuteRuntimeBake() { return ExecuteBaking(MeshBakingMode::RuntimeBake); }
    bool ExecuteBaking(MeshBakingMode bakingMode);
    void DisableSource(engine::GameObject* source);
    bool ExecuteUnbaking();
    void EnableRuntimeBaking() { IsRuntimeBakingEnabled = true; }
    void DisableRuntimeBaking() { IsRuntimeBakingEnabled = false; }
    std::vector<engine::GameObject*> GetAllSourceGameObjects() const;
    void DestroyAllGameObjectsExcept(engine::GameObject* node, const std::vector<engine::GameObject*>& excludeList);
    void OnGameObjectToBakeListChanged();
    void OnGameObjectToExcludeListChanged();

    // The authoring tools' own work; inert in the running client.
    void Bake() {}
    void UnBake() {}
    void DeleteBakingSourceAssetOnPrefabStageSave() {}
    bool ExecutePreBake() { return false; }
    bool WeArePartOfAPrefabInstance() const { return false; }
    bool WeAreInPrefabMode() const { return false; }
    bool PromptUserForOldBakedMeshesDeletion() const { return true; }
    bool ApplyOverridesAndExecuteRemoteInCorrespondingPrefabComponent(const std::function<bool()>& func,
                                                                      const std::string& procedureDescriptionText);

    // What the authoring tools' settings panel shows.
    bool IsNotBaked() const { return !IsBaked; }
    bool ShouldShowSourcesTreatment() const;
    bool ShouldShowComment();
    bool ShouldShowGameObjectsToBake() const;
    bool ShouldShowGameObjectsToExclude() const;
    bool SourcesWontBeAddedToAssetBundles(const std::vector<engine::Handle<engine::GameObject>>& bakeList) const;
    bool ShouldShowBakeButton() const;
    bool ShouldShowRuntimeBakingEnabledButton() const;
    bool ShouldShowRuntimeBakingDisabledButton() const;

private:
    std::vector<engine::Renderer*> RenderersToBake() const;
    void GatherNavMeshObstacles(engine::GameObject* bakeParent) const;
    void TreatSources(MeshBakingMode bakingMode);
    void ArchiveChildren();
    bool IsExcluded(const engine::GameObject* object) const;
    void DestroyWith(MeshBakingMode bakingMode, engine::GameObject* object) const;
};

}  // namespace tolvan
