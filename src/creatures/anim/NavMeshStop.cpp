#include "creatures/anim/NavMeshStop.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

void NavMeshStop::Stop(engine::Animator& animator) {
    // Only the animated object's own agent: a rig below a walking body must not halt it.
    if (auto* agent = animator.gameObject()->GetComponent<engine::NavMeshAgent>()) agent->ResetPath();
}

void NavMeshStop::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (onEnter) Stop(animator);
}

void NavMeshStop::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (onExit) Stop(animator);
}

}  // namespace tolvan
