/*
 * Each update tests for arrival, then eases the final turn, then looks for missing progress.
 * Arrival and the stuck case both end in Leave, which fires the trigger and gives rotation back to
 * the agent. OnStateEnter has to run first, as it finds the agent and clears the flags of the last
 * visit; without an agent the updates do nothing.
 */
#include "creatures/anim/NavMeshReachTarget.h"

#include <algorithm>

#include "creatures/anim/MoveTo.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace tolvan {

const std::int32_t NavMeshReachTarget::StuckTriggerHash = engine::Animator::StringToHash("TriggerStuck");

void NavMeshReachTarget::SetFinalOrientation(const engine::Vector3& eulerAngles) {
    UseFinalOrientation = true;
    FinalOrientation = eulerAngles;
}

void NavMeshReachTarget::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!lookedUp) {
        lookedUp = true;
        agent = engine::Handle<engine::NavMeshAgent>(animator.GetComponentInParent<engine::NavMeshAgent>(true));
        if (engine::NavMeshAgent* found = agent.Get()) {
            stuckSince = engine::Time::realtimeSinceStartupAsDouble();
            stuckPosition = found->transform()->position();
        }
    }
    // A trigger still set from an earlier visit could take the controller out of the walk before
    // the agent arrives.
    if (!TriggerParam.empty()) animator.ResetTrigger(TriggerParam);
    triggered = false;
    finalRotationStarted = false;
    // The animals' controllers walk in this state itself, with no move state before it.
    if (auto* moveTo = animator.GetComponentInParent<MoveTo>()) moveTo->WalkToTarget();
}

void NavMeshReachTarget::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    engine::NavMeshAgent* navAgent = agent.Get();
    if (navAgent == nullptr) return;
    if (!TriggerParam.empty() && !triggered && IsReached(*navAgent)) {
        Leave(animator, navAgent);
        return;
    }
    // Skipped after Leave, since another turn would switch off the agent's own rotation that Leave
    // has just given back.
    if (!triggered && UseFinalOrientation) TurnWhileArriving(*navAgent);
    if (IsStuck(*navAgent)) {
        engine::Transform* body = navAgent->transform();
        // A destination just ahead of the body replaces the blocked one, so the agent stops
        // pushing towards it.
        navAgent->SetDestination(body->position() + body->forward() * 0.01f);
        Leave(animator, navAgent);
    }
}

bool NavMeshReachTarget::IsReached(const engine::NavMeshAgent& navAgent) const {
    if (navAgent.pathPending()) return false;
    if (navAgent.remainingDistance() - navAgent.stoppingDistance - IsReachedWhenDistance >= 0.0f) return false;
    if (!navAgent.hasPath()) return true;
    // An agent that still has a path must also be almost at rest: at speed 4 the squared velocity
    // may be at most 0.16, a pace of 0.4.
    return navAgent.velocity().sqrMagnitude() <= 0.04f * navAgent.speed;
}

void NavMeshReachTarget::TurnWhileArriving(engine::NavMeshAgent& navAgent) {
    const float room = navAgent.remainingDistance() - navAgent.stoppingDistance;
    if (!(FinalOrientationStartDistance > room)) return;
    engine::Transform* body = navAgent.transform();
    if (!finalRotationStarted) {
        finalRotationStarted = true;
        finalRotationStart = body->rotation();
    }
    navAgent.updateRotation = false;
    // Follows the distance left, not time: with a start distance of 0.5 and 0.2 to go, the turn is
    // 0.6 done.
    const float fraction = std::clamp((FinalOrientationStartDistance - room) / FinalOrientationStartDistance, 0.0f, 1.0f);
    body->SetRotation(engine::Quaternion::Slerp(finalRotationStart, engine::Quaternion::Euler(FinalOrientation), fraction));
}

bool NavMeshReachTarget::IsStuck(engine::NavMeshAgent& navAgent) {
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    const engine::Vector3 position = navAgent.transform()->position();
    const float progress = 0.2f * navAgent.speed;
    // Measured from the last spot that counted as progress, so slow movement adds up over frames.
    // At speed 2 the agent must get more than 0.4 away from it to restart the clock.
    if (engine::Vector3(position - stuckPosition).sqrMagnitude() > progress * progress) {
        stuckSince = now;
        stuckPosition = position;
    }
    return now - stuckSince > MaxStuckTimeToleranceInSeconds;
}

void NavMeshReachTarget::Leave(engine::Animator& animator, engine::NavMeshAgent* navAgent) {
    if (!TriggerParam.empty()) animator.SetTrigger(TriggerParam);
    triggered = true;
    if (UseFinalOrientation && navAgent != nullptr) navAgent->updateRotation = true;
}

}  // namespace tolvan
