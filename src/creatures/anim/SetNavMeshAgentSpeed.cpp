/*
 * Finds the agent on the first entry, then copies the walk or run parameters of the animator into
 * it at the chosen end of the state. The exit path relies on the handle that OnStateEnter stored.
 */
#include "creatures/anim/SetNavMeshAgentSpeed.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

void SetNavMeshAgentSpeed::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!lookedUp) {
        lookedUp = true;
        agent = engine::Handle<engine::NavMeshAgent>(animator.GetComponentInParent<engine::NavMeshAgent>(true));
    }
    if (SetTime == StateEvent::OnEnter) SetSpeed(animator);
}

void SetNavMeshAgentSpeed::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (SetTime == StateEvent::OnExit) SetSpeed(animator);
}

void SetNavMeshAgentSpeed::SetSpeed(engine::Animator& animator) {
    engine::NavMeshAgent* navAgent = agent.Get();
    if (navAgent == nullptr) return;
    // One flag picks both parameter names, so speed and acceleration come from the same pace.
    const bool run = NewAgentSpeed == AgentSpeed::AgentRun;
    navAgent->speed = animator.GetFloat(run ? "AgentRunSpeed" : "AgentWalkSpeed");
    navAgent->acceleration = animator.GetFloat(run ? "AgentRunAcceleration" : "AgentWalkAcceleration");
}

}  // namespace tolvan
