/*
 * Draws an index in proportion to its weight on state entry and writes it to the named animator
 * parameter, if that exists.
 */
#include "creatures/anim/WeightedRandomSelector.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"

namespace tolvan {

int WeightedRandomSelector::Pick(float unitValue) const {
    float total = 0.0f;
    for (float weight : Weights) total += weight > 0.0f ? weight : 0.0f;
    if (total <= 0.0f) return 0;
    // With weights 1, 0, 3 and 0.5 drawn, remaining is 2: index 0 takes off 1, index 1 is skipped,
    // and 1 < 3 returns 2.
    float remaining = unitValue * total;
    int last = 0;
    for (int i = 0; i < static_cast<int>(Weights.size()); ++i) {
        if (Weights[i] <= 0.0f) continue;
        last = i;
        if (remaining < Weights[i]) return i;
        remaining -= Weights[i];
    }
    // Reached when rounding leaves a remainder; the last positive weight then wins.
    return last;
}

void WeightedRandomSelector::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (animator.HasParameter(Parameter)) animator.SetInteger(Parameter, Pick(engine::Random::Value()));
}

}  // namespace tolvan
