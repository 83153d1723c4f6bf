#pragma once

// One animal as its building sees it: the parts of the animal it drives and whether the
// animal's slot has it feeding.

#include "buildings/animals/InstantCraftingAnimalTag.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class InstantCraftingBuildingAnimalParameters;
class KeepRotationAnimatorBehaviour;
class NavMeshReachTarget;

struct InstantCraftingAnimal {
    engine::Handle<engine::GameObject> AnimalObject;
    engine::Handle<engine::Animator> AnimalStateMachine;
    engine::Handle<engine::NavMeshAgent> Agent;
    // Owned by the state machine, which outlives neither the animal nor this record's use:
    // read only while AnimalStateMachine exists.
    NavMeshReachTarget* ApproachFeederBehaviour = nullptr;
    KeepRotationAnimatorBehaviour* KeepRotationBehaviour = nullptr;
    engine::Handle<InstantCraftingBuildingAnimalParameters> AnimalParameters;
    CraftingBuildingAnimalState State = CraftingBuildingAnimalState::Roaming;
};

}  // namespace tolvan
