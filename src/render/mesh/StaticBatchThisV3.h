#pragma once

// The third batching component: at creation every renderer of the subtree is grouped by
// kind, material slot and mood filter, as the mesh bakery does, and each group becomes one
// combined object: filtered ones under "DynamicObjectsNode" (a filter node per filter
// configuration), the others under "PassiveObjectsNode". The sources stay as they are.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class LevelMoodFilteredObject;

namespace engine {
class Renderer;
}

class StaticBatchThisV3 : public engine::Component {
public:
    struct RendererAndMaterialIndex {
        engine::Handle<engine::Renderer> Renderer;
        int32_t MaterialIndex = 0;
    };
    struct FilteredRenderer {
        engine::Handle<LevelMoodFilteredObject> Filter;
        ::tolvan::StaticBatchThisV3::RendererAndMaterialIndex RendererAndMaterialIndex;
    };
    enum class RendererType { Mesh, SkinnedMesh, Sprite, ParticleSystem, Unknown };

    static void RegisterType();

    // In the order their keys were first added.
    std::vector<std::pair<std::string, std::vector<FilteredRenderer>>> filteredRenderersKeyDict;
    std::vector<std::pair<std::string, std::vector<RendererAndMaterialIndex>>> passiveRenderersKeyDict;

    engine::GameObject* PassiveObjectsNode();
    engine::GameObject* DynamicObjectsNode();
    static engine::GameObject* CreateEmptyNodeIfNull(engine::Handle<engine::GameObject>& go, engine::Transform* parent,
                                                     const std::string& nodeName);

    static std::string GetRendererKey(const engine::Renderer& rend, int32_t materialIndex);
    static std::string GetComboKey(const engine::Renderer& rend, int32_t materialIndex,
                                   const LevelMoodFilteredObject* lmfo);

    void Awake() override;

    engine::GameObject* CombineRenderers(const std::vector<RendererAndMaterialIndex>& list, RendererType rendererType);
    engine::GameObject* CombineMeshRenderers(const std::vector<RendererAndMaterialIndex>& list);
    engine::GameObject* CombineParticleSystemRenderers(const std::vector<RendererAndMaterialIndex>& list);

private:
    void Group();
    void CombineFiltered();
    void CombinePassive();
    // The combined object of a group, or nullptr (logged) for a group that cannot arise.
    engine::GameObject* CombineGroup(const std::vector<RendererAndMaterialIndex>& list);

    engine::Handle<engine::GameObject> _dynamicObjectsNodeInternal;
    engine::Handle<engine::GameObject> _staticObjectsNodeInternal;
};

}  // namespace tolvan
