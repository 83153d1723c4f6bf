#pragma once

// Sets an int parameter on entering the state to a draw from [Min, Max); with SmartRandom
// and at least two values to choose from, never to the value it holds already.

#include <string>

#include "engine/animation/StateMachineBehaviour.h"

namespace tolvan {

class RandomIntParam : public engine::StateMachineBehaviour {
public:
    std::string paramName;
    int Min = 0;
    int Max = 0;
    bool SmartRandom = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace tolvan
