/*
 * Each state entry first settles the destination, then writes the turn angle, jump length and turn
 * flag that the animator needs for one hop. Arrival spans two entries: one sets the reach_target
 * parameter, and the next sees it, picks a new point and clears it.
 */
#include "creatures/anim/StateBunny.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/math/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

float StateBunny::JumpFraction(float targetDistance) const {
    const float clamped = engine::Mathf::Clamp(targetDistance, jumpMin, jumpMax);
    // With the defaults a target 0.9 away gives (0.9 - 0.3) / 1.2 = 0.5, and one at 1.2 or beyond
    // gives 0.75.
    return (clamped - jumpMin) / jumpMax;
}

void StateBunny::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
                              int /*layerIndex*/) {
    engine::Transform* body = animator.transform();
    if (animator.GetBool(reach_target)) {
        PickNewTarget(animator);
        animator.SetBool(reach_target, false);
    } else if (engine::Vector3(dest - body->position()).sqrMagnitude() < ReachDistance * ReachDistance) {
        animator.SetBool(reach_target, true);
    }
    const engine::Vector3 to = engine::Vector3(dest - body->position());
    const engine::Vector3 forward = body->forward();
    float turnAngle = engine::Vector3::Angle(forward, to);
    // Angle has no sign, so the cross product tells the side: for a body facing +z, a target
    // towards +x stays positive.
    if (!(engine::Vector3::Cross(forward, to).y > 0.0f)) turnAngle = -turnAngle;
    // With angleMax at 60, a turn of 20 degrees gives 0.5, and 40 or more gives the full 1.
    animator.SetFloat(angle, engine::Mathf::Clamp(turnAngle * 1.5f / angleMax, -1.0f, 1.0f));
    const float d = JumpFraction(to.magnitude());
    animator.SetFloat(distance, engine::Random::Range(std::min(0.5f, d), d));
    animator.SetBool(turn, std::abs(turnAngle) > TurnThresholdDegrees);
}

void StateBunny::PickNewTarget(engine::Animator& animator) {
    const auto* agent = animator.gameObject()->GetComponent<engine::NavMeshAgent>();
    const engine::Vector3 from = agent != nullptr ? agent->nextPosition() : animator.transform()->position();
    const int areas = agent != nullptr ? agent->areaMask : engine::NavMesh::AllAreas;
    const engine::Vector2 step = engine::Random::InsideUnitCircle() * MaxStepDistance;
    dest = from + engine::Vector3{step.x, 0.0f, step.y};
    engine::NavMeshHit hit;
    // A hit means the edge of the mesh cuts the straight line, so the hop ends there. Otherwise
    // the point is snapped to nearby mesh, or kept as it is when none is found.
    if (engine::NavMesh::Raycast(from, dest, hit, areas)) {
        dest = hit.position;
    } else if (engine::NavMesh::SamplePosition(dest, hit, MeshSearchDistance, areas)) {
        dest = hit.position;
    }
}

}  // namespace tolvan
