#pragma once

// Where an owned NPC lives and when it works: one of the production buildings its record
// assigns it is its home; while the home produces the NPC walks to a work point there and
// works, with the building's work items; when the home stops it puts them back, returns to
// its own AI and moves to the closest home, preferring one that produces. All of it local:
// the server only says which NPCs are owned and which buildings produce.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "npc/npcs/ProductionAnimationSetup.h"

namespace tolvan {

class NpcView;
class SpawnableObjectView;
enum class BuildingPlacementDoneEvent : int32_t;

enum class NpcHomePositionTarget : int32_t { RandomBestHome = 0, ClosestBestHome = 1, ActiveHome = 2 };

class NpcHomeBehaviour {
public:
    // Farther than this from its home, or while the loading screen shows, an NPC is warped.
    static constexpr float MaxWalkDistance = 15.0f;
    // Within this of the sampled home position an arriving NPC does not walk at all.
    static constexpr float StayDistance = 5.0f;
    static constexpr float StartWorkWithoutWalkDistance = 2.0f;
    static constexpr float WorkPointReachedDistance = 1.5f;

    explicit NpcHomeBehaviour(NpcView& npcView);

    int32_t ActiveHomeViewObjectId() const { return activeHomeViewObjectId; }
    SpawnableObjectView* ActiveHomeView();
    bool NpcIsPlayingProductionAnim() const { return npcIsPlayingProductionAnim; }
    const std::vector<engine::Handle<engine::GameObject>>& EquippedToolObjects() const { return equippedToolObjects; }
    ProductionAnimationSetup* CurrentProductionAnimationSetup() const { return currentProductionAnimationSetup.Get(); }

    bool TryFindHomeView(NpcHomePositionTarget homeTarget, SpawnableObjectView*& homeView);
    void GetHomePosition(SpawnableObjectView& homeView, engine::Vector3& homePosition, float& buildingRadius) const;
    // Always false: the relocation finishes later.
    bool TryRelocateToHomeView(NpcHomePositionTarget homeTarget);
    void RelocateToHomeView(SpawnableObjectView& homeView);
    void SetActiveHomeView(SpawnableObjectView& homeView);

    bool IsActiveHomeViewProducing();
    static bool IsViewProducing(const SpawnableObjectView* view);

    void TryStartProductionBehaviour();
    void StartNpcProductionBehaviour(SpawnableObjectView& homeView);
    void StopNpcProductionBehaviour();

    // Notifications from the assigned buildings.
    void OnNewHomeSpawned(SpawnableObjectView& homeView);
    void OnAssignedBuildingProductionStateChanged(SpawnableObjectView& productionBuildingView, bool isNowActive);
    void OnAnyAssignedBuildingMovementStart(SpawnableObjectView& movingBuilding);
    void OnAnyAssignedBuildingPlacementDone(SpawnableObjectView& movedBuilding, BuildingPlacementDoneEvent placementDoneEvent);

    // Animation events of the work clips.
    void ToggleEquippedNpcItem(int index, bool enable);
    void ToggleBuildingItem(int index, bool enable);
    void TriggerBuildingEventClip(int index);

private:
    void WalkHome(engine::Handle<SpawnableObjectView> home, engine::Vector3 homePosition);
    void WarpHome(engine::Vector3 homePosition, float buildingRadius);
    void SpawnTeleportEffect(const engine::Vector3& position) const;
    void EquipAllBuildingItems(ProductionAnimationSetup& setup);
    // The work states of the NPC's controller get the building's clip, its points and the
    // first choice.
    void HandWorkToStates(SpawnableObjectView& homeView, ProductionAnimationSetup& setup,
                          const ProductionAnimationPoint& closest);
    void OnWorkPointReached();

    NpcView& npcView;
    int32_t activeHomeViewObjectId = -1;
    engine::Handle<SpawnableObjectView> activeHomeView;
    bool npcIsPlayingProductionAnim = false;
    std::vector<engine::Handle<engine::GameObject>> equippedToolObjects;
    engine::Handle<ProductionAnimationSetup> currentProductionAnimationSetup;
};

}  // namespace tolvan
