/*
 * Turns a list of weights into running sums and, on state entry, picks an index by where a random
 * point falls among them. The sums are derived from Weights and have to be rebuilt when it
 * changes.
 */
#include "creatures/WeightedRandomSelector.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"

namespace tolvan {

// Changes go through here because state entry compares only the sizes: new weights of the same
// count, written straight into Weights, would leave the old sums in use.
void WeightedRandomSelector::SetWeights(std::vector<float> weights) {
    Weights = std::move(weights);
    RebuildSums();
}

void WeightedRandomSelector::RebuildSums() {
    weightSums.clear();
    totalWeight = 0.0f;
    for (const float weight : Weights) {
        totalWeight += weight;
        weightSums.push_back(totalWeight);
    }
}

int WeightedRandomSelector::PickIndex(float r) const {
    for (std::size_t i = 0; i < weightSums.size(); ++i) {
        // Weights 1, 3 and 4 give the sums 1, 4 and 8; a draw of 0.25 makes r = 2, which the
        // second sum is the first to reach, so the index is 1.
        if (r <= weightSums[i]) return static_cast<int>(i);
    }
    return 0;
}

void WeightedRandomSelector::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
                                          int /*layerIndex*/) {
    // Weights read from a template arrive without SetWeights.
    if (weightSums.size() != Weights.size()) RebuildSums();
    animator.SetInteger(ParameterName, PickIndex(engine::Random::Value() * totalWeight));
}

}  // namespace tolvan
