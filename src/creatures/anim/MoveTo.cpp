#include "creatures/anim/MoveTo.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

void MoveTo::SetTarget(engine::Transform* target) {
    Target = engine::Handle<engine::Transform>(target);
    sentOnce = false;
}

bool MoveTo::WalkToTarget() {
    engine::Transform* target = Target.Get();
    auto* agent = GetComponentInParent<engine::NavMeshAgent>();
    if (target == nullptr || agent == nullptr || !agent->enabled() || !agent->isOnNavMesh()) return false;
    lastSentDestination = target->position();
    sentOnce = true;
    return agent->SetDestination(lastSentDestination);
}

void MoveTo::Update() {
    if (!FollowTarget) return;
    engine::Transform* target = Target.Get();
    if (target == nullptr) return;
    if (sentOnce && engine::Vector3::Distance(target->position(), lastSentDestination) < RepathDistance) return;
    WalkToTarget();
}

}  // namespace tolvan
