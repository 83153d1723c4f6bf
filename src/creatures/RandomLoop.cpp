/*
 * Keeps a repeat counter in the animator's own int parameter, which entry fills and exit counts
 * down.
 */
#include "creatures/RandomLoop.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"

namespace tolvan {

void RandomLoop::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
                              int /*layerIndex*/) {
    // A counter other than 0 belongs to a run still going and is kept; the + 1 makes Max itself
    // reachable, as Range leaves out its upper bound.
    if (animator.GetInteger(ParamName) == 0) animator.SetInteger(ParamName, engine::Random::Range(Min, Max + 1));
}

// A draw of 3 goes to 2, 1 and 0 over three exits, after which the next entry draws afresh.
void RandomLoop::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
                             int /*layerIndex*/) {
    animator.SetInteger(ParamName, animator.GetInteger(ParamName) - 1);
}

}  // namespace tolvan
