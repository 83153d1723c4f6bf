/*
 * Sends the agent to the target held by the MoveTo on the same object and tells the animator
 * whether a walk is needed at all. Without agent, MoveTo or target, the needs_moving parameter
 * keeps its old value.
 */
#include "creatures/anim/StateMoveTo.h"

#include "creatures/anim/MoveTo.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

void StateMoveTo::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!lookedUp) {
        lookedUp = true;
        agent = engine::Handle<engine::NavMeshAgent>(animator.gameObject()->GetComponent<engine::NavMeshAgent>());
        moveTo = engine::Handle<engine::Component>(animator.gameObject()->GetComponent<MoveTo>());
    }
    auto* target = dynamic_cast<MoveTo*>(moveTo.Get());
    engine::NavMeshAgent* navAgent = agent.Get();
    if (target == nullptr || navAgent == nullptr || !target->HasTarget()) return;
    const engine::Vector3 destination = target->GetTargetPos();
    navAgent->SetDestination(destination);
    // With a stopping distance of 0.5, a target 0.3 away sets this to false.
    animator.SetBool("needs_moving", engine::Vector3::Distance(animator.transform()->position(), destination) >
                                         navAgent->stoppingDistance);
}

}  // namespace tolvan
