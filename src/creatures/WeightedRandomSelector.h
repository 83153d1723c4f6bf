#pragma once

// Sets an int parameter of the animator, on entering its state, to an index drawn by the
// weights: index i with probability Weights[i] / the sum of the weights.

#include <string>
#include <vector>

#include "engine/animation/StateMachineBehaviour.h"

namespace tolvan {

class WeightedRandomSelector : public engine::StateMachineBehaviour {
public:
    WeightedRandomSelector() = default;
    explicit WeightedRandomSelector(std::vector<float> weights) { SetWeights(std::move(weights)); }

    std::string ParameterName;
    std::vector<float> Weights;

    // Replaces the weights and rebuilds the running sums.
    void SetWeights(std::vector<float> weights);
    // The first index whose running sum reaches r (r from 0 to the total); 0 when none does.
    int PickIndex(float r) const;
    float TotalWeight() const { return totalWeight; }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    void RebuildSums();

    float totalWeight = 0.0f;
    std::vector<float> weightSums;
};

}  // namespace tolvan
