#pragma once

// Sets a float parameter as its state is entered or left: to Value, or to a fresh draw
// from 0 to 1.

#include <string>

#include "creatures/ParameterSetTime.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace tolvan {

class SetAnimatorFloatParameter : public engine::StateMachineBehaviour {
public:
    std::string ParameterNameToSet;
    float Value = 0.0f;
    bool SetToRandom01Float = false;
    ParameterSetTime SetTime = ParameterSetTime::OnEnter;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    void Apply(engine::Animator& animator) const;
};

}  // namespace tolvan
