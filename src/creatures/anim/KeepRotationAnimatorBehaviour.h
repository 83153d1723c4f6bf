#pragma once

// A state that holds its animal in one orientation while it plays (eating at the feeder
// while the agent would otherwise turn it).

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/math/Math.h"

namespace tolvan {

class KeepRotationAnimatorBehaviour : public engine::StateMachineBehaviour {
public:
    bool HasOrientation = false;
    engine::Vector3 Orientation{};  // Euler angles, degrees

    void SetOrientation(const engine::Vector3& eulerAngles);

    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace tolvan
