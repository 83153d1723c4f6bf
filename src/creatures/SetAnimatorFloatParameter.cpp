/*
 * Both state callbacks test SetTime, and the matching one calls Apply, which chooses the value and
 * writes it.
 */
#include "creatures/SetAnimatorFloatParameter.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"

namespace tolvan {

void SetAnimatorFloatParameter::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
                                             int /*layerIndex*/) {
    if (SetTime == ParameterSetTime::OnEnter) Apply(animator);
}

void SetAnimatorFloatParameter::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
                                            int /*layerIndex*/) {
    if (SetTime == ParameterSetTime::OnExit) Apply(animator);
}

void SetAnimatorFloatParameter::Apply(engine::Animator& animator) const {
    // The draw is made at the moment of writing, so each application gets its own number; Value is
    // ignored while SetToRandom01Float is on.
    animator.SetFloat(ParameterNameToSet, SetToRandom01Float ? engine::Random::Value() : Value);
}

}  // namespace tolvan
