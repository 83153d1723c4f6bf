/*
 * Draws a random horizontal direction on state entry, scales it, and lets FindOffset search for a
 * turned copy of it that the agent can reach. The search knows nothing of the mesh: the path test
 * comes in as a function. If no direction passes, the agent keeps the destination it had.
 */
#include "creatures/anim/StateForceMove.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

std::optional<engine::Vector3> StateForceMove::FindOffset(
    const engine::Vector3& force, const std::function<bool(const engine::Vector3&)>& pathComplete) const {
    // At least one try, so a maxAttempt of zero or less still tests the force itself and never
    // divides by zero.
    const int attempts = std::max(1, maxAttempt);
    // Ten attempts give steps of 36 degrees: the force as it is, then 36 to either side, then 72,
    // and so on.
    const engine::Quaternion stepA = engine::Quaternion::Euler(0.0f, 360.0f / static_cast<float>(attempts), 0.0f);
    const engine::Quaternion stepB = engine::Quaternion::Euler(0.0f, -360.0f / static_cast<float>(attempts), 0.0f);
    engine::Vector3 a = force;
    engine::Vector3 b = force;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (pathComplete(a)) return a;
        if (pathComplete(b)) return b;
        a = stepA * a;
        b = stepB * b;
    }
    return std::nullopt;
}

void StateForceMove::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
                                  int /*layerIndex*/) {
    auto* agent = animator.gameObject()->GetComponent<engine::NavMeshAgent>();
    if (agent == nullptr) return;
    const engine::Vector2 circle = engine::Random::InsideUnitCircle().normalized();
    engine::Vector3 force = engine::Vector3{circle.x, 0.0f, circle.y} * ForceMultiplier;
    // A zero multiplier leaves no direction to search in, and every turned copy would be the
    // agent's own position.
    if (!(force.sqrMagnitude() > 0.0f)) return;
    if (!ForceEffectInY) force.y = 0.0f;
    const engine::Vector3 from = agent->nextPosition();
    const int areas = agent->areaMask;
    const auto complete = [&from, areas](const engine::Vector3& offset) {
        engine::NavMeshPath path;
        // A partial path does not count, since it would end short of the pushed point.
        return engine::NavMesh::CalculatePath(from, from + offset, areas, path) &&
               path.status() == engine::NavMeshPathStatus::PathComplete;
    };
    if (const std::optional<engine::Vector3> offset = FindOffset(force, complete)) agent->SetDestination(from + *offset);
}

}  // namespace tolvan
