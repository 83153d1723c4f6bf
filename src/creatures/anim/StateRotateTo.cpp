/*
 * Turns the character by one random angle per visit: entering fixes the start and end yaw, updates
 * set a yaw between them, and exit sets the end yaw outright.
 */
#include "creatures/anim/StateRotateTo.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/math/Transform.h"

namespace tolvan {

void StateRotateTo::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    const float angle = engine::Random::Range(MinAngle, MaxAngle);
    startYaw = animator.transform()->localEulerAngles().y;
    endYaw = startYaw + angle;
}

void StateRotateTo::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int) {
    const float shaped = Curve.keys().empty() ? stateInfo.normalizedTime : Curve.Evaluate(stateInfo.normalizedTime);
    // A curve may overshoot, and normalized time passes 1 in a looping state; unclamped, the yaw
    // would leave the drawn range.
    const float t = std::clamp(shaped, 0.0f, 1.0f);
    animator.transform()->SetLocalEulerAngles({0.0f, startYaw + (endYaw - startYaw) * t, 0.0f});
}

void StateRotateTo::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    animator.transform()->SetLocalEulerAngles({0.0f, endYaw, 0.0f});
}

}  // namespace tolvan
