#pragma once

// Makes a state repeat a random number of times: entered with the counter at 0 it draws the
// count from Min to Max (both included), and every exit lowers it by one.

#include <string>

#include "engine/animation/StateMachineBehaviour.h"

namespace tolvan {

class RandomLoop : public engine::StateMachineBehaviour {
public:
    std::string ParamName;
    int Min = 1;
    int Max = 3;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace tolvan
