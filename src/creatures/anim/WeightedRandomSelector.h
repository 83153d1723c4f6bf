#pragma once

// A state that picks one of several follow-up actions by weight when it is entered and
// hands the pick to the state machine as an int parameter (0 for the first weight).

#include <string>
#include <vector>

#include "engine/animation/StateMachineBehaviour.h"

namespace tolvan {

class WeightedRandomSelector : public engine::StateMachineBehaviour {
public:
    std::string Parameter = "RandomSelection";
    std::vector<float> Weights;

    void SetWeights(std::vector<float> weights) { Weights = std::move(weights); }
    // The index drawn for a value in [0, 1); weights at or below 0 are never drawn; 0 when
    // no weight is positive.
    int Pick(float unitValue) const;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace tolvan
