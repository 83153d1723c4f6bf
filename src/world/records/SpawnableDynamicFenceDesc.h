#pragma once

// The fence settings of a fenced rectangle of the farm grid, the registry of the fenced
// rectangles of the scene, and the placement of their fence segments. A side stays open
// wherever another registered rectangle lies directly against it, so neighbours merge into
// one fenced region. One desc stands for one rectangle in a scene.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "world/desc/SpawnableObjectDesc.h"

namespace tolvan::engine {
class GameObject;
}

namespace tolvan {

struct DynamicFenceConfig;

class SpawnableDynamicFenceDesc : public SpawnableObjectDesc {
public:
    static void RegisterType();

    // The rectangles registered in the current scene.
    static std::set<SpawnableDynamicFenceDesc*>& RegisteredFences();

    bool HasDynamicFenceNorth = false;
    bool HasDynamicFenceEast = false;
    bool HasDynamicFenceSouth = false;
    bool HasDynamicFenceWest = false;

    engine::Vector2Int fencePosition;
    engine::Vector2Int fenceSize;
    engine::Handle<engine::GameObject> instantiatedFence;
    // Per tile along the side: true where no segment goes.
    std::vector<bool> nonFencesNorth;
    std::vector<bool> nonFencesSouth;
    std::vector<bool> nonFencesEast;
    std::vector<bool> nonFencesWest;

    bool HasDynamicFence() const {
        return HasDynamicFenceNorth || HasDynamicFenceEast || HasDynamicFenceSouth || HasDynamicFenceWest;
    }

    void RegisterDynamicFence(const engine::Vector3& position, engine::Vector2Int size);
    void UnregisterDynamicFence();
    void ClearDynamicFence();
    // Every registered rectangle's open segments first, then every fence.
    static void UpdateDynamicFences();

    void CalculateDynamicFence();
    // Nothing without a configuration, with an empty template list or a grid size below 1.
    void PlaceDynamicFence();
    void PlaceDynamicFence(const DynamicFenceConfig* config);

    static engine::Vector2Int WorldToTile(const engine::Vector3& position);
    static engine::Vector3 TileToWorld(int x, int y);
};

}  // namespace tolvan
