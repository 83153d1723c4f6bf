#pragma once

// A state of the farmer's controller during which the tool in its hand plays its own use
// animation, back to idle when the state ends.

#include "engine/animation/StateMachineBehaviour.h"

namespace tolvan {

class UseToolStateBehaviour : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    static void TriggerTool(engine::Animator& animator, const char* trigger);
};

}  // namespace tolvan
