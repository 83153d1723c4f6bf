/*
 * Draws an int on state entry and redraws while it equals the value the animator already holds.
 */
#include "creatures/RandomIntParam.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"

namespace tolvan {

void RandomIntParam::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
                                  int /*layerIndex*/) {
    const int current = animator.GetInteger(paramName);
    int value = engine::Random::Range(Min, Max);
    // With a single value to draw the loop might never end, hence the check for two; from 0 to 3
    // with 1 held, it ends on 0 or 2.
    if (SmartRandom && Max - Min >= 2) {
        while (value == current) value = engine::Random::Range(Min, Max);
    }
    animator.SetInteger(paramName, value);
}

}  // namespace tolvan
