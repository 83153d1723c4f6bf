/*
 * Keeps one walk target, an object or a point, and hands its position to the agent. While
 * following, Update does this again once the target has moved far enough from the destination last
 * sent.
 */
#include "creatures/anim/MoveTo.h"

#include "engine/app/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

void MoveTo::SetTarget(engine::Transform* target) {
    Target = engine::Handle<engine::Transform>(target);
    targetVec.reset();
    // Makes the next following Update send the agent even when the new target lies within
    // RepathDistance of the old one.
    sentOnce = false;
}

void MoveTo::SetTarget(const engine::Vector3& point) {
    Target = {};
    targetVec = point;
    sentOnce = false;
}

engine::Vector3 MoveTo::GetTargetPos() const {
    if (const engine::Transform* target = Target.Get()) return target->position();
    if (targetVec) return *targetVec;
    engine::Debug::LogError("MoveTo: targetGo and targetVec both are null.");
    return {};
}

bool MoveTo::WalkToTarget() {
    auto* agent = GetComponentInParent<engine::NavMeshAgent>();
    // Without the HasTarget test, GetTargetPos would log an error and the agent would be sent to
    // the origin.
    if (!HasTarget() || agent == nullptr || !agent->enabled() || !agent->isOnNavMesh()) return false;
    lastSentDestination = GetTargetPos();
    sentOnce = true;
    return agent->SetDestination(lastSentDestination);
}

void MoveTo::Update() {
    if (!FollowTarget) return;
    if (!HasTarget()) return;
    if (sentOnce && engine::Vector3::Distance(GetTargetPos(), lastSentDestination) < RepathDistance) return;
    WalkToTarget();
}

}  // namespace tolvan
