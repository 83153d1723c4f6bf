/*
 * Gives a creature's actions access to their creature and lets them borrow its agent's speed. The
 * creature is held by handle, and animator, agent and options are fetched through it on each call,
 * so an action whose creature is gone finds null or default options. An action that changes the
 * speed has to call RememberAgentSpeed first, since OnExit restores only what was remembered.
 */
#include "creatures/creature/CreatureAiAction.h"

#include <cmath>

#include "creatures/creature/CreatureBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

namespace {
// Options() returns a reference, so its fallback has to be an object that outlives the call.
const CreatureAiOptions kNoOptions;
constexpr float kSameSpot = 1e-4f;
}  // namespace

engine::Vector3 CreatureAiAction::DirectionOrForward(const engine::Vector3& v) {
    return v.magnitude() > kSameSpot ? v.normalized() : engine::Vector3::forward;
}

CreatureAiAction::CreatureAiAction(CreatureBehaviour& creature) : creature(&creature) {}

CreatureBehaviour* CreatureAiAction::Creature() const { return creature.Get(); }

engine::Animator* CreatureAiAction::Animator() const {
    const CreatureBehaviour* owner = Creature();
    return owner != nullptr ? owner->Animator() : nullptr;
}

engine::NavMeshAgent* CreatureAiAction::Agent() const {
    const CreatureBehaviour* owner = Creature();
    return owner != nullptr ? owner->NavMeshAgent() : nullptr;
}

const CreatureAiOptions& CreatureAiAction::Options() const {
    const CreatureBehaviour* owner = Creature();
    return owner != nullptr ? owner->AiOptions() : kNoOptions;
}

void CreatureAiAction::RememberAgentSpeed() {
    if (const engine::NavMeshAgent* agent = Agent()) {
        originalNavMeshAgentSpeedValue = agent->speed;
        originalNavMeshAgentAccelerationValue = agent->acceleration;
    }
}

void CreatureAiAction::SetAgentSpeed(float speed, float acceleration) {
    if (engine::NavMeshAgent* agent = Agent()) {
        agent->speed = speed;
        agent->acceleration = acceleration;
    }
}

void CreatureAiAction::ApplyChaseSpeed(const OptionalFloat& custom) {
    engine::NavMeshAgent* agent = Agent();
    if (agent == nullptr) return;
    const CreatureAiOptions& options = Options();
    // A custom value replaces the speed alone: custom 2 with running enabled at the defaults gives
    // speed 2 and acceleration 100. With neither gait enabled, the agent's acceleration stays as
    // it is.
    if (options.RunAnim.Enabled) {
        SetAgentSpeed(custom.Enabled ? custom.Value : options.RunSpeed, options.RunAcceleration);
    } else if (options.WalkAnim.Enabled) {
        SetAgentSpeed(custom.Enabled ? custom.Value : options.WalkSpeed, options.WalkAcceleration);
    } else if (custom.Enabled) {
        agent->speed = custom.Value;
    }
}

void CreatureAiAction::OnExit() {
    engine::NavMeshAgent* agent = Agent();
    // Negative infinity marks that nothing was remembered; writing it back would ruin the agent's
    // speed.
    if (agent == nullptr || std::isinf(originalNavMeshAgentSpeedValue)) return;
    agent->speed = originalNavMeshAgentSpeedValue;
    agent->acceleration = originalNavMeshAgentAccelerationValue;
}

void CreatureAiAction::StopAgent() const {
    engine::NavMeshAgent* agent = Agent();
    if (agent != nullptr && agent->enabled() && agent->isOnNavMesh()) {
        agent->SetDestination(agent->transform()->position());
    }
}

void CreatureAiAction::CancelAndStopAgent() {
    LocalAiAction::Cancel();
    StopAgent();
}

}  // namespace tolvan
