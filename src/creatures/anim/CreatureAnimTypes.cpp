/*
 * Registers the creature animation classes with the engine's type registry, so that they can be
 * reached by name. Each entry ties a "Tolvan." name to a C++ type and states its engine base
 * class; most then bind field names to members, one uses a reader of its own and one exposes a
 * method. The function keeps no state and has to run before the names are looked up.
 */
#include "creatures/anim/CreatureAnimTypes.h"

#include "creatures/anim/AnimalTapBehaviour.h"
#include "creatures/anim/CharacterGadgetSpawnBehaviour.h"
#include "creatures/anim/NavMeshStop.h"
#include "creatures/anim/SetNavMeshAgentSpeed.h"
#include "creatures/anim/StateMoveTo.h"
#include "creatures/anim/StateRotateTo.h"
#include "creatures/anim/UseToolStateBehaviour.h"
#include "creatures/anim/KeepRotationAnimatorBehaviour.h"
#include "creatures/anim/MoveTo.h"
#include "creatures/anim/NavMeshReachTarget.h"
#include "creatures/anim/RandomWalkTargetInfo.h"
#include "creatures/anim/AnimationTrigger.h"
#include "creatures/anim/IdleRandomizerForLegacyAnim.h"
#include "creatures/anim/StateBunny.h"
#include "creatures/anim/StateChoseRandomWalkTarget.h"
#include "creatures/anim/StateForceMove.h"
#include "creatures/anim/balloonRopeEffectController.h"
#include "engine/animation/AnimationCurveReader.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

// A new class needs its header included above and an entry here with its base. Members that are
// not listed cannot be reached by field name through this registration.
void RegisterCreatureAnimTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<MoveTo>("Tolvan.MoveTo")
        .Base<engine::Component>()
        .Field("Target", &MoveTo::Target)
        .Field("FollowTarget", &MoveTo::FollowTarget)
        .Field("RepathDistance", &MoveTo::RepathDistance);
    // The compiler checks the member pointers but not the strings beside them: renaming a member
    // forces a change to the pointer, while the field name stays as it is until the string is
    // edited too.
    TypeRegistry::Register<NavMeshReachTarget>("Tolvan.NavMeshReachTarget")
        .Base<engine::StateMachineBehaviour>()
        .Field("ComponentId", &NavMeshReachTarget::ComponentId)
        .Field("FinalOrientation", &NavMeshReachTarget::FinalOrientation)
        .Field("UseFinalOrientation", &NavMeshReachTarget::UseFinalOrientation)
        .Field("FinalOrientationStartDistance", &NavMeshReachTarget::FinalOrientationStartDistance)
        .Field("IsReachedWhenDistance", &NavMeshReachTarget::IsReachedWhenDistance)
        .Field("TriggerParam", &NavMeshReachTarget::TriggerParam);
    TypeRegistry::Register<KeepRotationAnimatorBehaviour>("Tolvan.KeepRotationAnimatorBehaviour")
        .Base<engine::StateMachineBehaviour>()
        .Field("OrientationToKeep", &KeepRotationAnimatorBehaviour::OrientationToKeep);
    TypeRegistry::Register<NavMeshStop>("Tolvan.NavMeshStop")
        .Base<engine::StateMachineBehaviour>()
        .Field("onEnter", &NavMeshStop::onEnter)
        .Field("onExit", &NavMeshStop::onExit);
    // Registered with a name and a base alone, so this entry offers no field to set.
    TypeRegistry::Register<StateMoveTo>("Tolvan.StateMoveTo").Base<engine::StateMachineBehaviour>();
    TypeRegistry::Register<StateRotateTo>("Tolvan.StateRotateTo")
        .Base<engine::StateMachineBehaviour>()
        .Field("MinAngle", &StateRotateTo::MinAngle)
        .Field("MaxAngle", &StateRotateTo::MaxAngle)
        .FieldWith("Curve", [](StateRotateTo& state, const nlohmann::json& j, engine::ReadContext& c) {
            // The curve is not bound by member pointer as the two angles are: the lambda hands the
            // JSON value and the read context to the curve reader, which fills the state's Curve
            // in place.
            engine::ReadAnimationCurve(state.Curve, j, c);
        });
    // The _comment entry is bound to a member just like the two settings before it.
    TypeRegistry::Register<SetNavMeshAgentSpeed>("Tolvan.SetNavMeshAgentSpeed")
        .Base<engine::StateMachineBehaviour>()
        .Field("NewAgentSpeed", &SetNavMeshAgentSpeed::NewAgentSpeed)
        .Field("SetTime", &SetNavMeshAgentSpeed::SetTime)
        .Field("_comment", &SetNavMeshAgentSpeed::_comment);
    TypeRegistry::Register<UseToolStateBehaviour>("Tolvan.UseToolStateBehaviour").Base<engine::StateMachineBehaviour>();
    // If gadgetPrototype stays empty, the state logs a warning on entry and makes a joint with
    // nothing on it. The one value of jointParent is thumbsup_jnt, which is 0.
    TypeRegistry::Register<CharacterGadgetSpawnBehaviour>("Tolvan.CharacterGadgetSpawnBehaviour")
        .Base<engine::StateMachineBehaviour>()
        .Field("jointParent", &CharacterGadgetSpawnBehaviour::jointParent)
        .Field("gadgetPrototype", &CharacterGadgetSpawnBehaviour::gadgetPrototype);
    TypeRegistry::Register<RandomWalkTargetInfo>("Tolvan.RandomWalkTargetInfo")
        .Base<engine::Component>()
        .Field("MinDistance", &RandomWalkTargetInfo::MinDistance)
        .Field("MaxDistance", &RandomWalkTargetInfo::MaxDistance)
        .Field("DontStopOnAnimalRepellentAreas", &RandomWalkTargetInfo::DontStopOnAnimalRepellentAreas)
        .Field("BasePosition", &RandomWalkTargetInfo::BasePosition);
    TypeRegistry::Register<StateBunny>("Tolvan.StateBunny")
        .Base<engine::StateMachineBehaviour>()
        .Field("angle", &StateBunny::angle)
        .Field("distance", &StateBunny::distance)
        .Field("reach_target", &StateBunny::reach_target)
        .Field("turn", &StateBunny::turn)
        .Field("angleMax", &StateBunny::angleMax)
        .Field("jumpMax", &StateBunny::jumpMax)
        .Field("jumpMin", &StateBunny::jumpMin)
        .Field("MaxStepDistance", &StateBunny::MaxStepDistance);
    TypeRegistry::Register<StateChoseRandomWalkTarget>("Tolvan.StateChoseRandomWalkTarget")
        .Base<engine::StateMachineBehaviour>();
    TypeRegistry::Register<StateForceMove>("Tolvan.StateForceMove")
        .Base<engine::StateMachineBehaviour>()
        .Field("ForceEffectInY", &StateForceMove::ForceEffectInY)
        .Field("ForceMultiplier", &StateForceMove::ForceMultiplier)
        .Field("EightDir", &StateForceMove::EightDir)
        .Field("maxAttempt", &StateForceMove::maxAttempt);
    // SetTrigger is exposed as a method rather than a field, so that an animation event can call
    // it by name and pass its text.
    TypeRegistry::Register<AnimationTrigger>("Tolvan.AnimationTrigger")
        .Base<engine::Component>()
        .Method("SetTrigger", &AnimationTrigger::SetTrigger);
    // The registered name repeats the lower-case first letter of the C++ type.
    TypeRegistry::Register<balloonRopeEffectController>("Tolvan.balloonRopeEffectController").Base<engine::Component>();
    TypeRegistry::Register<IdleRandomizerForLegacyAnim>("Tolvan.IdleRandomizerForLegacyAnim")
        .Base<engine::Component>()
        .Field("_comment", &IdleRandomizerForLegacyAnim::_comment)
        .Field("DestroyWhenApplied", &IdleRandomizerForLegacyAnim::DestroyWhenApplied)
        .Field("randomTimeSource", &IdleRandomizerForLegacyAnim::randomTimeSource)
        .Field("customRandomDelayInSecs", &IdleRandomizerForLegacyAnim::customRandomDelayInSecs)
        .Field("randomSpeedVariance", &IdleRandomizerForLegacyAnim::randomSpeedVariance);
    // TapAction has no entry: it is a std::function, which code assigns. Of the two bases of the
    // class, only the component is named here, not the click handler interface.
    TypeRegistry::Register<AnimalTapBehaviour>("Tolvan.AnimalTapBehaviour")
        .Base<engine::Component>()
        .Field("tapReactionPlayer", &AnimalTapBehaviour::tapReactionPlayer);
}

}  // namespace tolvan
