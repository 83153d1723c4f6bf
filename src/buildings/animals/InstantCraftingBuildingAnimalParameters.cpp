/*
 * Feeds an animal's settings into its state machine and helper components, and keeps the
 * scene-wide registry through which buildings find free animals. Awake looks up the parts, applies
 * the settings and registers the animal; OnDestroy takes it out again. Attaching and detaching
 * change the flag and then apply the settings once more, because the roaming distances depend on
 * it. An attachment is identified by object id and view instance id together, so a rebuilt view of
 * the same object can take over the animals of the old one.
 */
#include "buildings/animals/InstantCraftingBuildingAnimalParameters.h"

#include <algorithm>

#include "buildings/BuildingView.h"
#include "creatures/anim/AnimalTapBehaviour.h"
#include "creatures/anim/RandomWalkTargetInfo.h"
#include "creatures/WeightedRandomSelector.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

std::vector<engine::Handle<InstantCraftingBuildingAnimalParameters>>&
InstantCraftingBuildingAnimalParameters::allInstantCraftingAnimals() {
    // Built on the first call, so the list exists whichever animal wakes first.
    static std::vector<engine::Handle<InstantCraftingBuildingAnimalParameters>> animals;
    return animals;
}

void InstantCraftingBuildingAnimalParameters::FindParts() {
    engine::Animator* stateMachine = gameObject()->GetComponentInChildren<engine::Animator>(true);
    cachedStateMachine = engine::Handle<engine::Animator>(stateMachine);
    // This is a raw pointer, so it is cleared before the lookup; without an Animator no old
    // selector may remain.
    cachedWeightedRandomSelector = nullptr;
    if (stateMachine != nullptr) {
        std::vector<WeightedRandomSelector*> selectors = stateMachine->GetBehaviours<WeightedRandomSelector>();
        if (!selectors.empty()) cachedWeightedRandomSelector = selectors.front();
        cachedRandomWalkTargetInfo =
            engine::Handle<RandomWalkTargetInfo>(stateMachine->gameObject()->GetOrAddComponent<RandomWalkTargetInfo>());
    }
    tapBehaviour = engine::Handle<AnimalTapBehaviour>(gameObject()->GetOrAddComponent<AnimalTapBehaviour>());
}

void InstantCraftingBuildingAnimalParameters::Awake() {
    // ApplyParameters writes through the parts cached by FindParts and returns early without a
    // state machine, so the lookup has to come first.
    FindParts();
    ApplyParameters();
    allInstantCraftingAnimals().emplace_back(this);
}

void InstantCraftingBuildingAnimalParameters::OnDestroy() {
    auto& animals = allInstantCraftingAnimals();
    // Handles that no longer resolve are swept out along with this animal's own.
    std::erase_if(animals, [this](const auto& handle) { return !handle || handle.Get() == this; });
}

void InstantCraftingBuildingAnimalParameters::ApplyParameters() {
    engine::Animator* stateMachine = cachedStateMachine.Get();
    if (stateMachine == nullptr) return;
    stateMachine->SetFloat("AgentWalkSpeed", AnimalWalkSpeed());
    stateMachine->SetFloat("AgentWalkAcceleration", AnimalWalkAcceleration());
    // An animal that can't run gets its walk values here: with the default 0.4 walk and 1.9 run
    // speed, canRun = false sends 0.4.
    stateMachine->SetFloat("AgentRunSpeed", AnimalRunSpeed());
    stateMachine->SetFloat("AgentRunAcceleration", AnimalRunAcceleration());
    if (cachedWeightedRandomSelector != nullptr)
        cachedWeightedRandomSelector->SetWeights({roamingWeight, idleActionWeight, eatingWeight});
    if (RandomWalkTargetInfo* walk = cachedRandomWalkTargetInfo.Get()) {
        walk->MinDistance = MinRoamingDistance(isAttachedToBuilding);
        walk->MaxDistance = MaxRoamingDistance(isAttachedToBuilding);
        walk->DontStopOnAnimalRepellentAreas = dontStopOnAnimalRepellentAreas;
    }
    if (AnimalTapBehaviour* tap = tapBehaviour.Get()) tap->tapReactionPlayer = tapReactionSounds;
}

float InstantCraftingBuildingAnimalParameters::MinRoamingDistance(bool attached) const {
    return attached ? minRoamingDistanceAttached : minRoamingDistanceUnattached;
}

float InstantCraftingBuildingAnimalParameters::MaxRoamingDistance(bool attached) const {
    return attached ? maxRoamingDistanceAttached : maxRoamingDistanceUnattached;
}

void InstantCraftingBuildingAnimalParameters::SetBasePosition(const engine::Vector3& position) {
    if (RandomWalkTargetInfo* walk = cachedRandomWalkTargetInfo.Get()) walk->BasePosition = position;
}

void InstantCraftingBuildingAnimalParameters::AttachToBuilding(const BuildingView& view) {
    isAttachedToBuilding = true;
    attachedBuildingObjectId = view.ObjectId;
    attachedBuildingInstanceId = view.GetInstanceID();
    ApplyParameters();
}

void InstantCraftingBuildingAnimalParameters::DetachFromBuilding(const BuildingView& view) {
    DetachFromBuilding(view.ObjectId, view.GetInstanceID());
}

// Only the view that holds the animal can release it. If view 100 of object 7 was replaced by view
// 200, which adopted the animal, a late release with (7, 100) changes nothing.
void InstantCraftingBuildingAnimalParameters::DetachFromBuilding(int32_t objectId, int64_t instanceId) {
    if (attachedBuildingObjectId != objectId || attachedBuildingInstanceId != instanceId) return;
    isAttachedToBuilding = false;
    attachedBuildingObjectId = -1;
    attachedBuildingInstanceId = -1;
    ApplyParameters();
}

// Only searches: the caller has to attach the result, or the next search may return the same
// animal. Gives null when no animal fits; at equal distance the one registered earlier wins.
InstantCraftingBuildingAnimalParameters* InstantCraftingBuildingAnimalParameters::FindClosestFreeAnimalWithTag(
    InstantCraftingAnimalTag tag, const engine::Vector3& searchPoint, const BuildingView& view) {
    InstantCraftingBuildingAnimalParameters* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& handle : allInstantCraftingAnimals()) {
        InstantCraftingBuildingAnimalParameters* animal = handle.Get();
        if (animal == nullptr || animal->AnimalTag != tag) continue;
        // Same object but another view instance: the animal still counts as attached, yet to a
        // view that this one replaces, so it may be taken.
        const bool replacedView = animal->isAttachedToBuilding && animal->attachedBuildingObjectId == view.ObjectId &&
                                  animal->attachedBuildingInstanceId != view.GetInstanceID();
        if (animal->isAttachedToBuilding && !replacedView) continue;
        // Squared distances order the same way as real ones and spare the square root.
        const float distance = engine::Vector3(animal->transform()->position() - searchPoint).sqrMagnitude();
        if (best == nullptr || distance < bestDistance) {
            best = animal;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace tolvan
