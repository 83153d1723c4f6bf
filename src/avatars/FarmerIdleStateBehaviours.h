#pragma once

// Behaviours on states of the farmer's animator that put the farmer back to rest: one hides
// the held prop when its state begins, one hides it and returns the farmer to idle when its
// state ends, and one wakes a sitting or sleeping farmer when its state ends.

#include "engine/animation/StateMachineBehaviour.h"

namespace tolvan {

class HideIdleObject : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

class ToggleIdleObject : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

class ChangeCharacterState : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

// Registers the three behaviours' type names.
void RegisterFarmerIdleStateBehaviours();

}  // namespace tolvan
