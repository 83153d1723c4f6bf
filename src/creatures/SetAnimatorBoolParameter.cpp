/*
 * Writes a fixed bool into the animator at one end of the state's life: both callbacks compare
 * SetTime, and just one of them acts for a given setting.
 */
#include "creatures/SetAnimatorBoolParameter.h"

#include "engine/animation/Animator.h"

namespace tolvan {

void SetAnimatorBoolParameter::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
                                            int /*layerIndex*/) {
    // The value outlasts the state, as leaving it does not put the earlier one back.
    if (SetTime == ParameterSetTime::OnEnter) animator.SetBool(ParameterNameToSet, Value);
}

void SetAnimatorBoolParameter::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
                                           int /*layerIndex*/) {
    if (SetTime == ParameterSetTime::OnExit) animator.SetBool(ParameterNameToSet, Value);
}

}  // namespace tolvan
