#pragma once

// Switches the animator's culling mode as its state is entered or left (a creature that
// must keep moving while off screen, or may stop).

#include "creatures/ParameterSetTime.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace tolvan {

class AnimatorCullingModeChanger : public engine::StateMachineBehaviour {
public:
    engine::Animator::CullingMode NewCullingMode = engine::Animator::CullingMode::CullUpdateTransforms;
    ParameterSetTime SetTime = ParameterSetTime::OnEnter;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
                      int /*layerIndex*/) override {
        if (SetTime == ParameterSetTime::OnEnter) animator.cullingMode = NewCullingMode;
    }
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
                     int /*layerIndex*/) override {
        if (SetTime == ParameterSetTime::OnExit) animator.cullingMode = NewCullingMode;
    }
};

}  // namespace tolvan
