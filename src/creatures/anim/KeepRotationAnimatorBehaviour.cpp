#include "creatures/anim/KeepRotationAnimatorBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

void KeepRotationAnimatorBehaviour::SetOrientation(const engine::Vector3& eulerAngles) {
    HasOrientation = true;
    Orientation = eulerAngles;
}

void KeepRotationAnimatorBehaviour::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!HasOrientation) return;
    auto* agent = animator.GetComponentInParent<engine::NavMeshAgent>();
    engine::Transform* root = agent != nullptr ? agent->transform() : animator.transform();
    root->SetRotation(engine::Quaternion::Euler(Orientation));
}

}  // namespace tolvan
