#pragma once

// A state that holds its animal in one orientation while it plays (eating at the feeder
// while the agent would otherwise turn it). It eases there frame by frame, so an animal that
// arrives a little askew settles instead of snapping round.

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/math/Math.h"

namespace tolvan {

class KeepRotationAnimatorBehaviour : public engine::StateMachineBehaviour {
public:
    engine::Vector3 OrientationToKeep{};  // Euler angles, degrees

    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace tolvan
