#pragma once

// An actor's animator for tests: an override controller whose base knows every name of the
// animator table as a trigger (IdleIndex as an integer), an idle state and the emote state
// with the emote clip slot. What the actor code asks of it stays in the animator's history.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/anim/AnimHashes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"

namespace tolvan::testing {

inline engine::AnimationClipRef TestClip(const std::string& name, float length = 1.0f) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    return clip;
}

inline std::shared_ptr<engine::AnimatorOverrideController> ActorController() {
    auto base = std::make_shared<engine::AnimatorController>();
    base->controllerName = "ActorController";
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    engine::AnimatorState idle;
    idle.name = "Idle";
    idle.clip = "idle";
    engine::AnimatorState emote;
    emote.name = "Emote";
    emote.clip = "ph_emote_actoranim";
    layer.states = {idle, emote};
    base->layerList = {layer};
    for (const AnimHashes::Entry& entry : AnimHashes::Entries) {
        engine::AnimatorControllerParameter parameter;
        parameter.name = std::string(entry.name);
        parameter.type = engine::AnimatorControllerParameterType::Trigger;
        base->parameterList.push_back(parameter);
    }
    engine::AnimatorControllerParameter index;
    index.name = "IdleIndex";
    index.type = engine::AnimatorControllerParameterType::Int;
    base->parameterList.push_back(index);
    base->clips = {TestClip("idle"), TestClip("ph_emote_actoranim")};
    base->Finish();
    return std::make_shared<engine::AnimatorOverrideController>(base);
}

// Gives the object an animator with a fresh actor controller.
inline engine::Animator* AddActorAnimator(engine::GameObject& object) {
    auto* animator = object.AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(ActorController());
    return animator;
}

// The farmer's end-of-frame clean-up of a harvest or idle trigger nothing took: not a write
// of what the farmer did, so the cases that count those writes leave it out.
inline bool IsFrameEndReset(const std::string& entry) {
    return entry == "ResetTrigger TriggerHarvest" || entry == "ResetTrigger TriggerIdle";
}

// The parameter writes of the history, oldest first ("SetTrigger TriggerWalk").
inline std::vector<std::string> ParameterWrites(const engine::Animator& animator) {
    std::vector<std::string> writes;
    std::copy_if(animator.history().begin(), animator.history().end(), std::back_inserter(writes),
                 [](const std::string& entry) {
                     return (entry.rfind("Set", 0) == 0 || entry.rfind("Reset", 0) == 0) && !IsFrameEndReset(entry);
                 });
    return writes;
}

}  // namespace tolvan::testing
