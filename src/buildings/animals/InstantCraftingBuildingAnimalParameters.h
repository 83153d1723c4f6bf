#pragma once

// The per-animal settings of an animal-building animal (speeds, roaming rings, choice
// weights, tap sound) and its attachment to a building. Every live animal is in one
// scene-wide registry, from which buildings adopt free animals before spawning new ones.

#include <cstdint>
#include <vector>

#include "buildings/animals/InstantCraftingAnimalTag.h"
#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "services/audio/AudioPlayerField.h"

namespace tolvan {

class AnimalTapBehaviour;
class BuildingView;
class RandomWalkTargetInfo;
class WeightedRandomSelector;

class InstantCraftingBuildingAnimalParameters : public engine::Component {
public:
    InstantCraftingAnimalTag AnimalTag = InstantCraftingAnimalTag::Chicken;
    bool canRun = false;
    float animalWalkSpeed = 0.4f;
    float animalWalkAcceleration = 0.4f;
    float animalRunSpeed = 1.9f;
    float animalRunAcceleration = 30.0f;
    float minRoamingDistanceUnattached = 0.5f;
    float maxRoamingDistanceUnattached = 3.5f;
    float minRoamingDistanceAttached = 0.5f;
    float maxRoamingDistanceAttached = 3.5f;
    float roamingWeight = 1.0f;
    float idleActionWeight = 1.2f;
    float eatingWeight = 1.2f;
    AudioPlayerField tapReactionSounds;
    bool dontStopOnAnimalRepellentAreas = true;
    bool isAttachedToBuilding = false;
    int32_t attachedBuildingObjectId = 0;
    int64_t attachedBuildingInstanceId = 0;

    engine::Handle<engine::Animator> cachedStateMachine;
    // Owned by the state machine; read only while cachedStateMachine exists.
    WeightedRandomSelector* cachedWeightedRandomSelector = nullptr;
    engine::Handle<RandomWalkTargetInfo> cachedRandomWalkTargetInfo;
    engine::Handle<AnimalTapBehaviour> tapBehaviour;

    static std::vector<engine::Handle<InstantCraftingBuildingAnimalParameters>>& allInstantCraftingAnimals();

    void Awake() override;
    void OnDestroy() override;

    void ApplyParameters();
    void UpdateParameters() { ApplyParameters(); }
    float MinRoamingDistance(bool attached) const;
    float MaxRoamingDistance(bool attached) const;
    void SetBasePosition(const engine::Vector3& position);
    void AttachToBuilding(const BuildingView& view);
    void DetachFromBuilding(const BuildingView& view);
    // The same by the view's object id and instance identity, for a view already on its way out.
    void DetachFromBuilding(int32_t objectId, int64_t instanceId);

    bool CanRun() const { return canRun; }
    float AnimalWalkSpeed() const { return animalWalkSpeed; }
    float AnimalWalkAcceleration() const { return animalWalkAcceleration; }
    float AnimalRunSpeed() const { return canRun ? animalRunSpeed : animalWalkSpeed; }
    float AnimalRunAcceleration() const { return canRun ? animalRunAcceleration : animalWalkAcceleration; }

    // A free animal of `tag` nearest to `searchPoint`: one attached to the same object
    // through another view (the view was replaced) or one attached to nothing.
    static InstantCraftingBuildingAnimalParameters* FindClosestFreeAnimalWithTag(InstantCraftingAnimalTag tag,
                                                                                 const engine::Vector3& searchPoint,
                                                                                 const BuildingView& view);


private:
    void FindParts();
};

}  // namespace tolvan
