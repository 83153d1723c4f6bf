#pragma once

// A cow shed: the animal building's behaviour, and a milk plane that shows while some slot
// is still free.

#include "buildings/animals/InstantCraftingBuildingAnimalBehavior.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

class CowShedVisualBehaviour : public InstantCraftingBuildingAnimalBehavior {
public:
    engine::Handle<engine::GameObject> milkPlane;

    void OnBuildingSpawned(BuildingView& buildingView) override;
    void OnSlotDataUpdated(const std::vector<CraftingSlotData>& slotData) override;
    void OnProductionStateChanged(bool allSlotsBusy, int32_t busySlots, float secondsUntilAllProductsReady,
                                  float secondsUntilFirstProductReady, float slotFullCooldownTime) override;
};

}  // namespace tolvan
