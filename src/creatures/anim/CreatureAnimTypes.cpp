#include "creatures/anim/CreatureAnimTypes.h"

#include "creatures/anim/AnimalTapBehaviour.h"
#include "creatures/anim/KeepRotationAnimatorBehaviour.h"
#include "creatures/anim/MoveTo.h"
#include "creatures/anim/NavMeshReachTarget.h"
#include "creatures/anim/RandomWalkTargetInfo.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void RegisterCreatureAnimTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<MoveTo>("Tolvan.MoveTo")
        .Base<engine::Component>()
        .Field("Target", &MoveTo::Target)
        .Field("FollowTarget", &MoveTo::FollowTarget)
        .Field("RepathDistance", &MoveTo::RepathDistance);
    TypeRegistry::Register<NavMeshReachTarget>("Tolvan.NavMeshReachTarget")
        .Base<engine::StateMachineBehaviour>()
        .Field("ComponentId", &NavMeshReachTarget::ComponentId);
    TypeRegistry::Register<KeepRotationAnimatorBehaviour>("Tolvan.KeepRotationAnimatorBehaviour")
        .Base<engine::StateMachineBehaviour>();
    TypeRegistry::Register<RandomWalkTargetInfo>("Tolvan.RandomWalkTargetInfo")
        .Base<engine::Component>()
        .Field("MinDistance", &RandomWalkTargetInfo::MinDistance)
        .Field("MaxDistance", &RandomWalkTargetInfo::MaxDistance)
        .Field("DontStopOnAnimalRepellentAreas", &RandomWalkTargetInfo::DontStopOnAnimalRepellentAreas);
    TypeRegistry::Register<AnimalTapBehaviour>("Tolvan.AnimalTapBehaviour")
        .Base<engine::Component>()
        .Field("Sound", &AnimalTapBehaviour::Sound);
}

}  // namespace tolvan
