/*
 * Turns each piece of building news into a call on the home controllers of the NPCs concerned, all
 * by way of ForAssigned. NPCs are matched by the building's desc id, so two buildings of the same
 * desc reach the same NPCs, and the view passed along tells them which one it was.
 */
#include "npc/npcs/AssignedNpcs.h"

#include "buildings/IMovableObject.h"
#include "engine/scene/Handle.h"
#include "npc/npcs/NpcHomeBehaviour.h"
#include "npc/npcs/NpcView.h"

namespace tolvan {

namespace {

// The building may go while an NPC reacts (a replaced building): each call checks it.
template <typename Action>
void ForAssigned(SpawnableObjectView& building, Action action) {
    // Made while the building is certainly alive. Once it is destroyed the handle yields null, and
    // the remaining NPCs are passed over instead of getting a dangling reference.
    const engine::Handle<SpawnableObjectView> handle(&building);
    NpcView::InvokeForNpcWithAssignedBuilding(building.DescId(), [&](NpcHomeBehaviour& home) {
        if (SpawnableObjectView* still = handle.Get()) action(home, *still);
    });
}

}  // namespace

void AssignedNpcs::HomeSpawned(SpawnableObjectView& home) {
    ForAssigned(home, [](NpcHomeBehaviour& npc, SpawnableObjectView& view) { npc.OnNewHomeSpawned(view); });
}

void AssignedNpcs::ProductionStateChanged(SpawnableObjectView& building, bool isNowActive) {
    ForAssigned(building, [isNowActive](NpcHomeBehaviour& npc, SpawnableObjectView& view) {
        npc.OnAssignedBuildingProductionStateChanged(view, isNowActive);
    });
}

void AssignedNpcs::MovementStarted(SpawnableObjectView& building) {
    ForAssigned(building,
                [](NpcHomeBehaviour& npc, SpawnableObjectView& view) { npc.OnAnyAssignedBuildingMovementStart(view); });
}

void AssignedNpcs::PlacementDone(SpawnableObjectView& building, BuildingPlacementDoneEvent placementEvent) {
    ForAssigned(building, [placementEvent](NpcHomeBehaviour& npc, SpawnableObjectView& view) {
        npc.OnAnyAssignedBuildingPlacementDone(view, placementEvent);
    });
}

}  // namespace tolvan
