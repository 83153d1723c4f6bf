/*
 * Keeps one animal per crafting slot of a building and moves the animals between roaming and
 * feeding as the slots cool down. OnBuildingSpawned stores the view that later calls depend on,
 * OnSlotDataUpdated then attaches or releases animals to match the slot count, and
 * OnProductionStateChanged compares each slot with its animal's State and fires animator triggers
 * on a change. A slot index doubles as the index into attachedAnimals, so deferred work checks
 * that the same animal still sits there. Releasing detaches the animals from the building but
 * doesn't destroy them here.
 */
#include "buildings/animals/InstantCraftingBuildingAnimalBehavior.h"

#include <string>

#include "buildings/BuildingView.h"
#include "buildings/ICraftingBuildingView.h"
#include "buildings/animals/FeederStateSetter.h"
#include "buildings/animals/InstantCraftingBuildingAnimalParameters.h"
#include "core/Game.h"
#include "creatures/anim/AnimalTapBehaviour.h"
#include "creatures/anim/KeepRotationAnimatorBehaviour.h"
#include "creatures/anim/MoveTo.h"
#include "creatures/anim/NavMeshReachTarget.h"
#include "engine/app/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "production/buildings/CraftingSlotData.h"
#include "render/AlphaControl.h"
#include "world/navigation/NavMeshHelper.h"

namespace tolvan {

namespace {

constexpr float kFadeInSeconds = 0.5f;

// The agent is switched off while the animal is put somewhere, so it does not fight the move.
void PlaceAnimal(InstantCraftingAnimal& animal, const engine::Vector3& position, const engine::Quaternion& rotation) {
    // A missing object ends the call, while a missing agent only skips the switching off and on.
    engine::GameObject* object = animal.AnimalObject.Get();
    if (object == nullptr) return;
    engine::NavMeshAgent* agent = animal.Agent.Get();
    if (agent != nullptr) agent->SetEnabled(false);
    object->transform()->SetPosition(position);
    object->transform()->SetRotation(rotation);
    if (agent != nullptr) agent->SetEnabled(true);
}

// Without an agent no area is excluded, so searches and reachability tests consider the whole
// mesh.
int AgentAreas(const InstantCraftingAnimal& animal) {
    const engine::NavMeshAgent* agent = animal.Agent.Get();
    return agent != nullptr ? agent->areaMask : engine::NavMesh::AllAreas;
}

// Runs on real time, so 0.25 seconds after the start the alpha is 0.5. The handle is resolved anew
// each frame, which ends the loop quietly if the animal disappears during the fade.
engine::Routine FadeIn(engine::Handle<AlphaControl> alpha) {
    const float start = engine::Time::realtimeSinceStartup();
    while (AlphaControl* control = alpha.Get()) {
        const float t = (engine::Time::realtimeSinceStartup() - start) / kFadeInSeconds;
        control->AlphaScripted = t < 1.0f ? t : 1.0f;
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
    }
}

}  // namespace

// The handle holds a plain BuildingView, so the crafting interface is reached by a cast on each
// call; the result is null when the view no longer exists.
ICraftingBuildingView* InstantCraftingBuildingAnimalBehavior::CraftingView() const {
    return dynamic_cast<ICraftingBuildingView*>(craftingBuildingView.Get());
}

// Without a view the slot counts as not cooling down, which leaves its animal roaming rather than
// feeding.
bool InstantCraftingBuildingAnimalBehavior::IsSlotOnCooldown(int32_t slotIndex) const {
    ICraftingBuildingView* view = CraftingView();
    return view != nullptr && view->IsSlotOnCooldown(slotIndex);
}

// The building's own position stands in when no roaming centre is set.
engine::Vector3 InstantCraftingBuildingAnimalBehavior::RoamingCenter() const {
    if (engine::Transform* center = animalRoamingCenter.Get()) return center->position();
    return transform()->position();
}

void InstantCraftingBuildingAnimalBehavior::OnBuildingSpawned(BuildingView& buildingView) {
    if (dynamic_cast<ICraftingBuildingView*>(&buildingView) != nullptr) {
        craftingBuildingView = engine::Handle<BuildingView>(&buildingView);
        // The two ids are copied because ReleaseAnimal needs them even when the view itself can no
        // longer be resolved, for example during destruction.
        viewObjectId = buildingView.ObjectId;
        viewInstanceId = buildingView.GetInstanceID();
    } else
        engine::Debug::LogError("InstantCraftingBuildingAnimalBehavior expects a CraftingBuildingView!", this);
    // A feeder at or above this component wins; the children are searched only if none is found
    // there. A building without any feeder is fine, as the handle is tested before use.
    feederStateSetter = engine::Handle<FeederStateSetter>(GetComponentInParent<FeederStateSetter>());
    if (!feederStateSetter) feederStateSetter = engine::Handle<FeederStateSetter>(GetComponentInChildren<FeederStateSetter>(true));
}

void InstantCraftingBuildingAnimalBehavior::OnSlotDataUpdated(const std::vector<CraftingSlotData>& slotData) {
    const auto slots = static_cast<int32_t>(slotData.size());
    // A building whose slots the server cut keeps no animal for a slot it no longer has.
    while (static_cast<int32_t>(attachedAnimals.size()) > slots) {
        // Taken from the back so that the remaining animals keep their slot indices: going from 5
        // slots to 3 releases animals 4 and then 3.
        ReleaseAnimal(attachedAnimals.back());
        attachedAnimals.pop_back();
    }
    // Starts at the current count, so 2 animals and 4 slots attach animals for slots 2 and 3 only,
    // and an unchanged slot count does nothing.
    for (auto i = static_cast<int32_t>(attachedAnimals.size()); i < slots; ++i) AttachNewAnimal(i);
}

// Prefers a free animal of the right kind closest to the roaming centre and spawns a new one only
// if there is none. The flag passed on tells AttachAnimal whether the animal already stands
// somewhere in the world.
void InstantCraftingBuildingAnimalBehavior::AttachNewAnimal(int32_t slotIndex) {
    BuildingView* view = craftingBuildingView.Get();
    if (view == nullptr) return;
    if (auto* free = InstantCraftingBuildingAnimalParameters::FindClosestFreeAnimalWithTag(animalHomeType,
                                                                                          RoamingCenter(), *view)) {
        AttachAnimal(*free, slotIndex, false);
        return;
    }
    if (InstantCraftingBuildingAnimalParameters* spawned = SpawnAnimal()) AttachAnimal(*spawned, slotIndex, true);
}

// Copies the prototype and starts its fade-in; returns null, after logging, when no prototype is
// set. The caller still has to attach and place the copy.
InstantCraftingBuildingAnimalParameters* InstantCraftingBuildingAnimalBehavior::SpawnAnimal() {
    const InstantCraftingBuildingAnimalParameters* prototype = prototypeAnimal.Get();
    if (prototype == nullptr) {
        engine::Debug::LogError("InstantCraftingBuildingAnimalBehavior: no prototype animal on " + gameObject()->name(),
                                this);
        return nullptr;
    }
    engine::GameObject* copy = engine::Object::Instantiate(prototype->gameObject());
    copy->SetName(copy->name() + std::to_string(engine::Random::Range(1, 9999)));
    copy->SetActive(true);
    auto* alpha = copy->GetOrAddComponent<AlphaControl>();
    // Set to zero before the fade starts, so the copy doesn't appear at full opacity first.
    alpha->AlphaScripted = 0.0f;
    alpha->StartCoroutine(FadeIn(engine::Handle<AlphaControl>(alpha)));
    // Found on the copy because the prototype handle refers to this very component on the copied
    // object.
    return copy->GetComponent<InstantCraftingBuildingAnimalParameters>();
}

// Collects the animal's parts into a record, ties the animal to the building and then places it or
// lets it walk. The record starts as Roaming even if the slot is busy; the next
// OnProductionStateChanged notices the difference and sends the animal to the feeder.
void InstantCraftingBuildingAnimalBehavior::AttachAnimal(InstantCraftingBuildingAnimalParameters& animal,
                                                         int32_t slotIndex, bool newlySpawned) {
    BuildingView* view = craftingBuildingView.Get();
    engine::GameObject* object = animal.gameObject();
    engine::Animator* stateMachine = object->GetComponentInChildren<engine::Animator>(true);
    animal.cachedStateMachine = engine::Handle<engine::Animator>(stateMachine);
    animal.ApplyParameters();

    InstantCraftingAnimal record;
    record.AnimalObject = engine::Handle<engine::GameObject>(object);
    record.AnimalStateMachine = engine::Handle<engine::Animator>(stateMachine);
    record.Agent = engine::Handle<engine::NavMeshAgent>(object->GetComponentInChildren<engine::NavMeshAgent>(true));
    record.AnimalParameters = engine::Handle<InstantCraftingBuildingAnimalParameters>(&animal);
    if (stateMachine != nullptr) {
        // A state machine may hold several reach behaviours; the first one with this id is the one
        // for the feeder. If none matches, the pointer stays null and SendAnimalToFeeder refuses
        // to run.
        for (NavMeshReachTarget* reach : stateMachine->GetBehaviours<NavMeshReachTarget>()) {
            if (reach->ComponentId == "ApproachFeeding") {
                record.ApproachFeederBehaviour = reach;
                break;
            }
        }
        std::vector<KeepRotationAnimatorBehaviour*> keep = stateMachine->GetBehaviours<KeepRotationAnimatorBehaviour>();
        if (!keep.empty()) record.KeepRotationBehaviour = keep.front();
    }
    if (view != nullptr) animal.AttachToBuilding(*view);

    if (object->GetComponentInChildren<engine::Collider>(true) == nullptr)
        engine::Debug::LogError("Animal " + object->name() + " in building " + gameObject()->name() +
                                    " lacks a collider!",
                                this);
    if (stateMachine != nullptr) {
        const std::string& name = stateMachine->gameObject()->name();
        // Everything from the first "-" is replaced, so an animal attached repeatedly goes from
        // "Cow-12" to something like "Cow-845" instead of gathering suffixes. A name without "-"
        // is kept whole and extended.
        stateMachine->gameObject()->SetName(name.substr(0, name.find('-')) + "-" +
                                            std::to_string(engine::Random::Range(0, 999999)));
    }
    animal.SetBasePosition(RoamingCenter());
    object->GetOrAddComponent<AnimalTapBehaviour>();
    // Has to come before the placement below, which looks the animal up in attachedAnimals by its
    // slot index.
    attachedAnimals.push_back(record);

    // A new animal, or any animal while the loading screen still covers the scene, can be put in
    // place at once. An existing one during play walks over, so the player doesn't see it jump.
    if (newlySpawned || !Game::IsLoadingScreenDestroyed())
        PlaceAnimalHome(slotIndex);
    else
        LetAnimalWalkToBuilding(slotIndex);
}

// Can return null, either because the list is empty or because the entry's handle no longer
// resolves, so callers test the result. The index must not be negative, as only the upper bound is
// checked.
engine::Transform* InstantCraftingBuildingAnimalBehavior::FeedingPosition(int32_t slotIndex) const {
    if (feedingPositions.empty()) {
        engine::Debug::LogError("InstantCraftingBuildingAnimalBehavior: " + gameObject()->name() +
                                    " has no feeding positions for its animals.",
                                this);
        return nullptr;
    }
    // With 3 positions, slot 3 is the fourth animal: the error is logged and it gets position 0,
    // which it then shares with the first animal.
    if (slotIndex >= static_cast<int32_t>(feedingPositions.size())) {
        engine::Debug::LogError("InstantCraftingBuildingAnimalBehavior: " + gameObject()->name() + " has " +
                                    std::to_string(feedingPositions.size()) + " feeding positions for animal " +
                                    std::to_string(slotIndex + 1) + "; it shares the first one.",
                                this);
        return feedingPositions.front().Get();
    }
    return feedingPositions[static_cast<std::size_t>(slotIndex)].Get();
}

// Puts the animal straight at its feeding spot if its slot is cooling down, and otherwise on a
// random point near the roaming centre two frames later.
void InstantCraftingBuildingAnimalBehavior::PlaceAnimalHome(int32_t slotIndex) {
    InstantCraftingAnimal& animal = attachedAnimals[static_cast<std::size_t>(slotIndex)];
    // Asks the view rather than the animal's State, because a freshly attached record still says
    // Roaming.
    if (animalRunsToFeederWhenFed && IsSlotOnCooldown(slotIndex)) {
        if (engine::Transform* spot = FeedingPosition(slotIndex)) {
            PlaceAnimal(animal, spot->position(), spot->rotation());
            // Eating animals out of step with each other.
            if (engine::Animator* stateMachine = animal.AnimalStateMachine.Get())
                stateMachine->SetFloat("OneTimeEatCycleOffset", engine::Random::Value());
            return;
        }
    }
    // Also reached when the slot is busy but no feeding position could be found.
    StartCoroutine(AfterTwoFrames(slotIndex, animal.AnimalObject));
}

engine::Routine InstantCraftingBuildingAnimalBehavior::AfterTwoFrames(int32_t slotIndex,
                                                                     engine::Handle<engine::GameObject> animal) {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // During the two frames the slot may have been cut or given to another animal. Comparing the
    // object handle as well as the index keeps this routine from moving the wrong one.
    if (slotIndex >= static_cast<int32_t>(attachedAnimals.size()) ||
        attachedAnimals[static_cast<std::size_t>(slotIndex)].AnimalObject != animal)
        co_return;
    PlaceOnRandomPoint(slotIndex, RoamingCenter());
}

// Picks a point between the attached roaming distances around `center`, using 0.5 and 3.5 when the
// animal has no parameters, and places the animal there facing a random direction.
void InstantCraftingBuildingAnimalBehavior::PlaceOnRandomPoint(int32_t slotIndex, const engine::Vector3& center) {
    InstantCraftingAnimal& animal = attachedAnimals[static_cast<std::size_t>(slotIndex)];
    const InstantCraftingBuildingAnimalParameters* parameters = animal.AnimalParameters.Get();
    const float minDistance = parameters != nullptr ? parameters->minRoamingDistanceAttached : 0.5f;
    const float maxDistance = parameters != nullptr ? parameters->maxRoamingDistanceAttached : 3.5f;
    // Set only for animals that run to a feeder: it passes their feeding spot to the search as the
    // place the point must connect with. Otherwise it stays empty.
    std::optional<engine::Vector3> reachableFrom;
    if (animalRunsToFeederWhenFed) {
        if (engine::Transform* spot = FeedingPosition(slotIndex)) reachableFrom = spot->position();
    }
    // This is the roaming centre even when the caller searches around another point, as
    // LetAnimalWalkToBuilding does with the building's position.
    const engine::Vector3 fallback = RoamingCenter();
    engine::Handle<engine::GameObject> object = animal.AnimalObject;
    // Captures the index and the object handle instead of the `animal` reference, which would
    // dangle if attachedAnimals grew or shrank before the search answers. The two checks drop an
    // answer for an animal that has left the slot.
    auto put = [this, slotIndex, object, fallback](bool found, const engine::Vector3& point) {
        if (slotIndex >= static_cast<int32_t>(attachedAnimals.size())) return;
        InstantCraftingAnimal& current = attachedAnimals[static_cast<std::size_t>(slotIndex)];
        if (current.AnimalObject != object) return;
        PlaceAnimal(current, found ? point : fallback,
                    engine::Quaternion::Euler(0.0f, engine::Random::Range(0.0f, 360.0f), 0.0f));
    };
    std::shared_ptr<NavMeshHelper> helper = Game::NavMeshHelper();
    if (helper == nullptr) {
        // Without a helper there is no search, so the animal goes to the roaming centre.
        put(false, fallback);
        return;
    }
    helper->FindRandomPointOnNavMesh(put, center, minDistance, maxDistance, AgentAreas(animal), reachableFrom);
}

// Used for an animal that already stands in the world, after attaching or after the building
// moved. It walks if a path exists and is placed directly if none does. The new base position is
// set first, so that roaming refers to the building's current place.
void InstantCraftingBuildingAnimalBehavior::LetAnimalWalkToBuilding(int32_t slotIndex) {
    InstantCraftingAnimal& animal = attachedAnimals[static_cast<std::size_t>(slotIndex)];
    engine::GameObject* object = animal.AnimalObject.Get();
    if (object == nullptr) return;
    InstantCraftingBuildingAnimalParameters* parameters = animal.AnimalParameters.Get();
    if (parameters != nullptr) parameters->SetBasePosition(RoamingCenter());
    const engine::Vector3 at = object->transform()->position();
    if (animalRunsToFeederWhenFed) {
        engine::Transform* spot = FeedingPosition(slotIndex);
        // An animal that can't reach its feeding spot could never be fed by walking, so it is put
        // on the spot, whether or not it is feeding now.
        if (spot != nullptr && !NavMeshHelper::IsTargetReachable(at, spot->position(), AgentAreas(animal))) {
            PlaceAnimal(animal, spot->position(), spot->rotation());
            return;
        }
        // The building may have moved while the animal was eating, so it is sent to the feeder's
        // new position.
        if (animal.State == CraftingBuildingAnimalState::Feeding) {
            SendAnimalToFeeder(slotIndex);
            return;
        }
    } else {
        const float maxDistance = parameters != nullptr ? parameters->maxRoamingDistanceAttached : 3.5f;
        engine::Vector3 nearest;
        // The roaming centre itself may lie off the mesh, so the nearest mesh point within the
        // roaming distance is tested instead. If there is none, or no path leads to it, the animal
        // is placed near the building.
        if (!NavMeshHelper::SampleNearestPoint(RoamingCenter(), maxDistance, nearest) ||
            !NavMeshHelper::IsTargetReachable(at, nearest, AgentAreas(animal))) {
            PlaceOnRandomPoint(slotIndex, transform()->position());
            return;
        }
    }
    engine::Animator* stateMachine = animal.AnimalStateMachine.Get();
    if (stateMachine == nullptr) return;
    const bool canRun = parameters != nullptr && parameters->CanRun();
    stateMachine->SetTrigger(canRun ? "TriggerChoseRandomRunTarget" : "TriggerChoseRandomWalkTarget");
}

// Starts the run to the feeding spot: the target, the trigger and both orientations all come from
// the same transform. It leaves State alone, which the caller updates.
void InstantCraftingBuildingAnimalBehavior::SendAnimalToFeeder(int32_t slotIndex) {
    InstantCraftingAnimal& animal = attachedAnimals[static_cast<std::size_t>(slotIndex)];
    engine::Animator* stateMachine = animal.AnimalStateMachine.Get();
    engine::GameObject* object = animal.AnimalObject.Get();
    // Tested before the behaviour pointers below, since the state machine owns them and they may
    // be read only while it exists.
    if (stateMachine == nullptr || object == nullptr) {
        engine::Debug::LogError("InstantCraftingBuildingAnimalBehavior: animal " + std::to_string(slotIndex) + " of " +
                                    gameObject()->name() + " has no state machine.",
                                this);
        return;
    }
    if (animal.ApproachFeederBehaviour == nullptr || animal.KeepRotationBehaviour == nullptr) {
        engine::Debug::LogError("InstantCraftingBuildingAnimalBehavior: the state machine of " + object->name() +
                                    " lacks its \"ApproachFeeding\" reach or its keep-rotation behaviour.",
                                this);
        return;
    }
    engine::Transform* spot = FeedingPosition(slotIndex);
    if (spot == nullptr) return;
    object->GetOrAddComponent<MoveTo>()->SetTarget(spot);
    stateMachine->cullingMode = engine::Animator::CullingMode::CullUpdateTransforms;
    // LetAnimalRoam and LetAnimalWalkToBuilding set these triggers. One that is still pending
    // could pull the animal away from the feeder again.
    stateMachine->ResetTrigger("TriggerChoseRandomWalkTarget");
    stateMachine->ResetTrigger("TriggerChoseRandomRunTarget");
    stateMachine->SetTrigger("TriggerRunToFeedingSpot");
    // The animal turns to the spot's orientation on arrival, and the keep-rotation behaviour gets
    // the same angles so that the two don't disagree.
    animal.ApproachFeederBehaviour->SetFinalOrientation(spot->eulerAngles());
    animal.KeepRotationBehaviour->OrientationToKeep = spot->eulerAngles();
}

// Triggers a walk to a random target; the culling mode is touched only for an animal that comes
// from feeding.
void InstantCraftingBuildingAnimalBehavior::LetAnimalRoam(int32_t slotIndex, bool wasFeeding) {
    engine::Animator* stateMachine = attachedAnimals[static_cast<std::size_t>(slotIndex)].AnimalStateMachine.Get();
    if (stateMachine == nullptr) return;
    if (wasFeeding) stateMachine->cullingMode = engine::Animator::CullingMode::CullUpdateTransforms;
    stateMachine->SetTrigger("TriggerChoseRandomWalkTarget");
}

void InstantCraftingBuildingAnimalBehavior::OnProductionStateChanged(bool allSlotsBusy, int32_t busySlots,
                                                                     float secondsUntilAllProductsReady,
                                                                     float /*secondsUntilFirstProductReady*/,
                                                                     float slotFullCooldownTime) {
    for (auto i = 0; i < static_cast<int32_t>(attachedAnimals.size()); ++i) {
        InstantCraftingAnimal& animal = attachedAnimals[static_cast<std::size_t>(i)];
        // `busy` is the slot's state now and `feeding` is the state recorded by the last call.
        // Triggers fire only where they differ, so repeated calls with unchanged slots don't
        // restart an animal's movement.
        const bool busy = IsSlotOnCooldown(i);
        const bool feeding = animal.State == CraftingBuildingAnimalState::Feeding;
        if (busy != feeding) {
            // In a building whose animals don't run to the feeder, both changes lead to roaming,
            // although State still records the busy slot as Feeding.
            if (busy && animalRunsToFeederWhenFed)
                SendAnimalToFeeder(i);
            else
                LetAnimalRoam(i, feeding);
        }
        // Written after the branch, which needs the old value to see the change.
        animal.State = busy ? CraftingBuildingAnimalState::Feeding : CraftingBuildingAnimalState::Roaming;
    }
    if (FeederStateSetter* feeder = feederStateSetter.Get()) {
        // At real time 100 with 40 seconds left, the finish time is 140. For a cooldown of 60
        // seconds the grain then starts at 40/60 of its range, not at the top.
        if (busySlots > 0)
            feeder->StartProduction(slotFullCooldownTime,
                                    engine::Time::realtimeSinceStartup() + secondsUntilAllProductsReady);
        else
            feeder->FinishProduction();
    }
    if (HasHungryShedAnimal) UpdateHungryShedAnimal(allSlotsBusy);
}

// Handles the extra animal in the shed, which eats only while all slots are busy. The flag
// remembers that eating was triggered, so the stop trigger fires once on the way back and not on
// each later call with a free slot.
void InstantCraftingBuildingAnimalBehavior::UpdateHungryShedAnimal(bool allSlotsBusy) {
    engine::Animator* shedAnimal = hungryShedAnimal.Get();
    if (shedAnimal == nullptr) {
        engine::Debug::LogError("InstantCraftingBuildingAnimalBehavior: the hungry shed animal of " +
                                    gameObject()->name() + " has no state machine.",
                                this);
        return;
    }
    if (allSlotsBusy) {
        isHungryShedAnimalEating = true;
        shedAnimal->SetTrigger("TriggerStartEat");
    } else if (isHungryShedAnimalEating) {
        shedAnimal->SetTrigger("TriggerStopEat");
        isHungryShedAnimalEating = false;
    }
}

// When the old building is about to be replaced, its animals are let go instead of being sent to a
// place that will vanish. Any other placement makes each animal walk to the new position.
void InstantCraftingBuildingAnimalBehavior::OnBuildingMoved(BuildingPlacementDoneEvent buildingPlacementDoneEvent) {
    if (buildingPlacementDoneEvent == BuildingPlacementDoneEvent::RotatedAndOldBuildingReplacementImminent) {
        ReleaseAllAnimals();
        return;
    }
    for (auto i = 0; i < static_cast<int32_t>(attachedAnimals.size()); ++i) LetAnimalWalkToBuilding(i);
}

// Detaches by the stored ids, so it works without the view. An animal that no longer exists is
// skipped.
void InstantCraftingBuildingAnimalBehavior::ReleaseAnimal(InstantCraftingAnimal& animal) {
    if (InstantCraftingBuildingAnimalParameters* parameters = animal.AnimalParameters.Get())
        parameters->DetachFromBuilding(viewObjectId, viewInstanceId);
}

// Each animal is detached before the list is cleared, as the records hold the handles needed for
// it. A second call finds an empty list, so destruction after a replacement does nothing more.
void InstantCraftingBuildingAnimalBehavior::ReleaseAllAnimals() {
    for (InstantCraftingAnimal& animal : attachedAnimals) ReleaseAnimal(animal);
    attachedAnimals.clear();
}

void InstantCraftingBuildingAnimalBehavior::OnDestroy() { ReleaseAllAnimals(); }

}  // namespace tolvan
