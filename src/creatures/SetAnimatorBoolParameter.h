#pragma once

// Sets a bool parameter to Value as its state is entered or left.

#include <string>

#include "creatures/ParameterSetTime.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace tolvan {

class SetAnimatorBoolParameter : public engine::StateMachineBehaviour {
public:
    std::string ParameterNameToSet;
    bool Value = false;
    ParameterSetTime SetTime = ParameterSetTime::OnEnter;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace tolvan
