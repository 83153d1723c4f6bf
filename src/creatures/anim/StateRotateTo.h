#pragma once

// A state that turns the character about the vertical axis by an angle drawn per visit,
// shaped by a curve over the state's time; however the state ends, the turn is completed.

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace tolvan {

class StateRotateTo : public engine::StateMachineBehaviour {
public:
    float MinAngle = 0.0f;
    float MaxAngle = 0.0f;
    // Over normalized time; without keys the turn is linear.
    engine::AnimationCurve Curve;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    float startYaw = 0.0f;
    float endYaw = 0.0f;
};

}  // namespace tolvan
