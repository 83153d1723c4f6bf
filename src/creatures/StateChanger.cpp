/*
 * Passes a bool from the state's entry and exit to other animators below the same object, which
 * are looked up afresh on each call rather than cached.
 */
#include "creatures/StateChanger.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

void StateChanger::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
                                int /*layerIndex*/) {
    SetOnOthers(animator, EnterState);
}

void StateChanger::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
                               int /*layerIndex*/) {
    SetOnOthers(animator, ExitState);
}

void StateChanger::SetOnOthers(engine::Animator& animator, bool value) const {
    for (engine::Animator* other : animator.gameObject()->GetComponentsInChildren<engine::Animator>()) {
        // The calling animator is skipped even when its own object bears the name; every other
        // match is set, not just the first.
        if (other != &animator && other->gameObject()->name() == ObjectName) other->SetBool(TriggerName, value);
    }
}

}  // namespace tolvan
