#pragma once

// The animals of an animal building: one animal per crafting slot, roaming around the
// building while its slot is free and eating at its own feeding spot while the slot cools
// down; a feeder whose grain sinks while slots are busy; a decorative animal inside that
// eats while every slot is busy. Purely local: the building's slots decide, nothing is sent.
// Animals outlive their building and are adopted by the next building of their kind.

#include <cstdint>
#include <vector>

#include "buildings/IBuildingCustomVisualBehaviour.h"
#include "buildings/animals/InstantCraftingAnimal.h"
#include "buildings/animals/InstantCraftingAnimalTag.h"
#include "engine/animation/Animator.h"
#include "engine/math/Transform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

namespace tolvan {

class BuildingView;
class FeederStateSetter;
class ICraftingBuildingView;
class InstantCraftingBuildingAnimalParameters;

class InstantCraftingBuildingAnimalBehavior : public engine::Component, public IBuildingCustomVisualBehaviour {
public:
    InstantCraftingAnimalTag animalHomeType = InstantCraftingAnimalTag::Chicken;
    bool animalRunsToFeederWhenFed = true;
    std::vector<engine::Handle<engine::Transform>> feedingPositions;
    engine::Handle<engine::Transform> animalRoamingCenter;
    bool HasHungryShedAnimal = false;
    engine::Handle<engine::Animator> hungryShedAnimal;
    engine::Handle<InstantCraftingBuildingAnimalParameters> prototypeAnimal;

    void OnBuildingSpawned(BuildingView& buildingView) override;
    void OnSlotDataUpdated(const std::vector<CraftingSlotData>& slotData) override;
    void OnBuildingMoved(BuildingPlacementDoneEvent buildingPlacementDoneEvent) override;
    void OnProductionStateChanged(bool allSlotsBusy, int32_t busySlots, float secondsUntilAllProductsReady,
                                  float secondsUntilFirstProductReady, float slotFullCooldownTime) override;
    void OnBeginBuildingMovement() override {}

    void OnDestroy() override;

    const std::vector<InstantCraftingAnimal>& AttachedAnimals() const { return attachedAnimals; }
    bool IsHungryShedAnimalEating() const { return isHungryShedAnimalEating; }
    // The spot of slot i; beyond the list the first spot (logged), none for an empty list.
    engine::Transform* FeedingPosition(int32_t slotIndex) const;


protected:
    engine::Handle<BuildingView> craftingBuildingView;

private:
    ICraftingBuildingView* CraftingView() const;
    bool IsSlotOnCooldown(int32_t slotIndex) const;
    engine::Vector3 RoamingCenter() const;
    void AttachNewAnimal(int32_t slotIndex);
    InstantCraftingBuildingAnimalParameters* SpawnAnimal();
    void AttachAnimal(InstantCraftingBuildingAnimalParameters& animal, int32_t slotIndex, bool newlySpawned);
    void PlaceAnimalHome(int32_t slotIndex);
    void PlaceOnRandomPoint(int32_t slotIndex, const engine::Vector3& center);
    void LetAnimalWalkToBuilding(int32_t slotIndex);
    void SendAnimalToFeeder(int32_t slotIndex);
    void LetAnimalRoam(int32_t slotIndex, bool wasFeeding);
    void ReleaseAnimal(InstantCraftingAnimal& animal);
    void ReleaseAllAnimals();
    void UpdateHungryShedAnimal(bool allSlotsBusy);
    engine::Routine AfterTwoFrames(int32_t slotIndex, engine::Handle<engine::GameObject> animal);

    std::vector<InstantCraftingAnimal> attachedAnimals;
    engine::Handle<FeederStateSetter> feederStateSetter;
    // The view's identity, kept for releasing the animals while the view itself is destroyed.
    int32_t viewObjectId = -1;
    int64_t viewInstanceId = -1;
    bool isHungryShedAnimalEating = false;
};

}  // namespace tolvan
