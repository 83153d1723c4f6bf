#pragma once

// A component on a building's model that follows the building's life with visuals of its
// own (the animals of an animal building, points of interest): the view finds it when it
// is created and tells it what happens.

#include <cstdint>
#include <vector>

#include "buildings/IMovableObject.h"

namespace tolvan {

class BuildingView;
class CraftingSlotData;

class IBuildingCustomVisualBehaviour {
public:
    virtual ~IBuildingCustomVisualBehaviour() = default;
    virtual void OnBuildingSpawned(BuildingView& view) = 0;
    // The slot list of a crafting building after every change of it; other buildings never call it.
    virtual void OnSlotDataUpdated(const std::vector<CraftingSlotData>& /*slotData*/) {}
    virtual void OnProductionStateChanged(bool allSlotsBusy, int32_t busySlots, float secondsUntilAllProductsReady,
                                          float secondsUntilFirstProductReady, float slotFullCooldownTime) = 0;
    virtual void OnBeginBuildingMovement() = 0;
    virtual void OnBuildingMoved(BuildingPlacementDoneEvent placementEvent) = 0;
};

}  // namespace tolvan
