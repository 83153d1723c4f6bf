/*
 * Adds a milk plane to the shared animal behaviour: each override runs the base version first,
 * then spawning shows the plane and a production change shows or hides it.
 */
#include "buildings/animals/CowShedVisualBehaviour.h"

namespace tolvan {

void CowShedVisualBehaviour::OnBuildingSpawned(BuildingView& buildingView) {
    InstantCraftingBuildingAnimalBehavior::OnBuildingSpawned(buildingView);
    // A shed without a milk plane is allowed; the handle then yields null and nothing is switched.
    if (engine::GameObject* plane = milkPlane.Get()) plane->SetActive(true);
}

void CowShedVisualBehaviour::OnSlotDataUpdated(const std::vector<CraftingSlotData>& slotData) {
    InstantCraftingBuildingAnimalBehavior::OnSlotDataUpdated(slotData);
}

void CowShedVisualBehaviour::OnProductionStateChanged(bool allSlotsBusy, int32_t busySlots,
                                                      float secondsUntilAllProductsReady,
                                                      float secondsUntilFirstProductReady, float slotFullCooldownTime) {
    InstantCraftingBuildingAnimalBehavior::OnProductionStateChanged(allSlotsBusy, busySlots, secondsUntilAllProductsReady,
                                                                    secondsUntilFirstProductReady, slotFullCooldownTime);
    // One free slot is enough to show the plane: it hides only when allSlotsBusy is true.
    if (engine::GameObject* plane = milkPlane.Get()) plane->SetActive(!allSlotsBusy);
}

}  // namespace tolvan
