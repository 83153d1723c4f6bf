#include "creatures/anim/KeepRotationAnimatorBehaviour.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace tolvan {

void KeepRotationAnimatorBehaviour::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // The agent's object is the body that turns; the animator may sit on a rig below it.
    auto* agent = animator.GetComponentInParent<engine::NavMeshAgent>();
    engine::Transform* body = agent != nullptr ? agent->transform() : animator.transform();
    const float fraction = std::clamp(engine::Time::deltaTime(), 0.0f, 1.0f);
    body->SetRotation(engine::Quaternion::Slerp(body->rotation(), engine::Quaternion::Euler(OrientationToKeep), fraction));
}

}  // namespace tolvan
