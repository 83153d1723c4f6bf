#include "creatures/anim/NavMeshReachTarget.h"

#include "creatures/anim/MoveTo.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "world/navigation/NavMeshHelper.h"

namespace tolvan {

void NavMeshReachTarget::SetFinalOrientation(const engine::Vector3& eulerAngles) {
    HasFinalOrientation = true;
    FinalOrientation = eulerAngles;
}

void NavMeshReachTarget::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (auto* moveTo = animator.GetComponentInParent<MoveTo>()) moveTo->WalkToTarget();
}

void NavMeshReachTarget::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!HasFinalOrientation) return;
    auto* agent = animator.GetComponentInParent<engine::NavMeshAgent>();
    if (agent == nullptr || !agent->isOnNavMesh() || !NavMeshHelper::DestinationReached(*agent)) return;
    agent->transform()->SetRotation(engine::Quaternion::Euler(FinalOrientation));
}

}  // namespace tolvan
