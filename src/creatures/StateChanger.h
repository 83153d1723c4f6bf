#pragma once

// Mirrors its state into the animators of named descendants: each of them gets its bool
// parameter TriggerName set to EnterState on entry and to ExitState on exit.

#include <string>

#include "engine/animation/StateMachineBehaviour.h"

namespace tolvan {

class StateChanger : public engine::StateMachineBehaviour {
public:
    std::string ObjectName;
    std::string TriggerName;
    bool EnterState = false;
    bool ExitState = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    void SetOnOthers(engine::Animator& animator, bool value) const;
};

}  // namespace tolvan
