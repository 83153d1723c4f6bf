#pragma once

// A state of an animal's state machine that walks the animal to its MoveTo target while the
// state plays and, once there, turns it to a final orientation (an animal at its feeder
// faces the trough). ComponentId tells several reach states of one machine apart.

#include <string>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/math/Math.h"

namespace tolvan {

class NavMeshReachTarget : public engine::StateMachineBehaviour {
public:
    std::string ComponentId;
    bool HasFinalOrientation = false;
    engine::Vector3 FinalOrientation{};  // Euler angles, degrees

    void SetFinalOrientation(const engine::Vector3& eulerAngles);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace tolvan
