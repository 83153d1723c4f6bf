/*
 * RunAction picks a destination, and WalkTo hands it to the agent and starts the walk clip. From
 * then on Tick feeds the stuck watch, while IsDone reports arrival, a stuck agent or a missing
 * one. A creature outside its allowed radius heads for the origin; otherwise random points are
 * drawn until AcceptsTarget lets one through.
 */
#include "creatures/creature/CreatureRoamingAiAction.h"

#include <algorithm>
#include <limits>
#include <numbers>

#include "creatures/creature/CreatureAnimation.h"
#include "creatures/creature/CreatureBehaviour.h"
#include "engine/app/Log.h"
#include "engine/math/Random.h"
#include "engine/math/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "world/navigation/NavMeshHelper.h"

namespace tolvan {

CreatureRoamingAiAction::CreatureRoamingAiAction(CreatureBehaviour& creature, const engine::Vector3& roamingOrigin)
    : CreatureAiAction(creature),
      roamingOrigin(roamingOrigin),
      phRoamAnimString(creature.phRoam),
      roamOptions(creature.AiOptions().RoamOptions) {}

void CreatureRoamingAiAction::RunAction() {
    engine::NavMeshAgent* agent = Agent();
    if (agent == nullptr) {
        SetDone();
        return;
    }
    // Has to come before SetAgentSpeed, which overwrites the value to be remembered.
    RememberAgentSpeed();
    const CreatureAiOptions& options = Options();
    SetAgentSpeed(roamOptions.CustomRoamWalkSpeed.Enabled ? roamOptions.CustomRoamWalkSpeed.Value : options.WalkSpeed,
                  options.WalkAcceleration);

    const engine::Vector3 p = agent->transform()->position();
    const OptionalFloat& maxDistance = roamOptions.HasMaxAllowedRoamDistanceFromOrigin;
    // Squared lengths are compared to spare the root: with a maximum of 10, a creature 12 away
    // gives 144 > 100 and is sent home.
    if (maxDistance.Enabled &&
        engine::Vector3(p - roamingOrigin).sqrMagnitude() > maxDistance.Value * maxDistance.Value) {
        // Without a way home the stuck watch ends the action.
        TryWayHome();
        return;
    }
    for (int attempt = 0; attempt < MaxRandomWalkDestinationTries; ++attempt) {
        // A full turn in radians, so each horizontal direction can be drawn: 0 points along +z, a
        // quarter turn along +x.
        const float angle = 2.0f * std::numbers::pi_v<float> * engine::Random::Value();
        const engine::Vector3 direction(std::sin(angle), 0.0f, std::cos(angle));
        float length = engine::Random::Range(roamOptions.MinMaxRoamingDistance.x, roamOptions.MinMaxRoamingDistance.y);
        // The farthest point of the allowed circle lies on the far side of the origin, so no
        // useful step is longer than radius plus current distance. With a maximum of 10 and the
        // creature 4 from the origin, the limit is 0.99 * 14 = 13.86. Shorter steps can still
        // leave the circle, which is why AcceptsTarget checks the target again.
        const float limit = maxDistance.Enabled
                                ? 0.99f * (maxDistance.Value + engine::Vector3::Distance(p, roamingOrigin))
                                : std::numeric_limits<float>::infinity();
        length = std::clamp(length, 0.0f, limit);
        const engine::Vector3 target = p + direction * length;
        if (AcceptsTarget(p, target)) {
            WalkTo(target);
            return;
        }
    }
    const CreatureBehaviour* creature = Creature();
    engine::Debug::LogWarning("No destination found for creature " + (creature ? creature->gameObject()->name() : ""),
                              creature ? creature->gameObject() : nullptr);
    // After the last rejected draw the action ends itself; no walk has begun, so no arrival could
    // end it.
    SetDone();
}

// Looks for a walkable point near the origin, no farther from it than the allowed distance, and
// needs a path to it. Unlike AcceptsTarget it doesn't look at the path's status. On false the
// agent has been given no new destination.
bool CreatureRoamingAiAction::TryWayHome() {
    engine::NavMeshAgent* agent = Agent();
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(roamingOrigin, hit, roamOptions.HasMaxAllowedRoamDistanceFromOrigin.Value,
                                         agent->areaMask)) {
        return false;
    }
    engine::NavMeshPath path;
    if (!engine::NavMesh::CalculatePath(agent->transform()->position(), hit.position, agent->areaMask, path)) {
        return false;
    }
    WalkTo(hit.position);
    return true;
}

// Tests run from cheap to costly: distance from the origin, then a complete path, then the
// optional ray against the repellent layer. The distance is measured from the origin and not from
// the creature, so repeated walks can't drift away.
bool CreatureRoamingAiAction::AcceptsTarget(const engine::Vector3& from, const engine::Vector3& target) const {
    const OptionalFloat& maxDistance = roamOptions.HasMaxAllowedRoamDistanceFromOrigin;
    if (maxDistance.Enabled &&
        engine::Vector3(target - roamingOrigin).sqrMagnitude() > maxDistance.Value * maxDistance.Value) {
        return false;
    }
    engine::NavMeshPath path;
    if (!engine::NavMesh::CalculatePath(from, target, Agent()->areaMask, path) ||
        path.status() != engine::NavMeshPathStatus::PathComplete) {
        return false;
    }
    if (roamOptions.DontStopOnAnimalRepellentLayer) {
        const int mask = engine::LayerMask::GetMask({AnimalRepellentLayer});
        // The ray starts one unit above the target and points straight down, so it finds a
        // repellent collider lying at or just above the ground there.
        if (engine::Physics::Raycast(target + engine::Vector3(0.0f, 1.0f, 0.0f), engine::Vector3(0.0f, -1.0f, 0.0f),
                                     std::numeric_limits<float>::max(), mask)) {
            return false;
        }
    }
    return true;
}

void CreatureRoamingAiAction::WalkTo(const engine::Vector3& target) {
    Agent()->SetDestination(target);
    hasStartedWalking = true;
    const CreatureAiOptions& options = Options();
    engine::AnimationClipRef clip;
    // The roaming clip wins over the general walk clip. With neither enabled the clip stays empty
    // and the trigger is still passed on.
    if (roamOptions.CustomRoamWalkAnim.Enabled) {
        clip = roamOptions.CustomRoamWalkAnim.Value;
    } else if (options.WalkAnim.Enabled) {
        clip = options.WalkAnim.Value;
    }
    CreatureAnimation::Play(Animator(), phRoamAnimString, clip, triggerRoamHash);
}

void CreatureRoamingAiAction::Tick() {
    engine::NavMeshAgent* agent = Agent();
    if (agent == nullptr || isDone || isCancelled || stuckReported) return;
    // The watch starts with the first tick that finds an agent, and IsDone asks it nothing before
    // that.
    if (!stuckWatch.Started()) stuckWatch.Start(*agent);
    stuckWatch.Update(*agent);
    if (stuckWatch.IsStuck()) {
        // Set once so that later ticks return early, and the agent is stopped and the message
        // logged a single time.
        stuckReported = true;
        StopAgent();
        engine::Debug::Log("Stopped Critter movement. It seems to be stuck. (" + agent->gameObject()->name() + ")");
    }
}

bool CreatureRoamingAiAction::IsDone() const {
    if (isDone) return true;
    const engine::NavMeshAgent* agent = Agent();
    if (agent == nullptr) return true;
    // Without the flag, an agent that has no destination yet could pass for one that has arrived.
    if (hasStartedWalking && NavMeshHelper::DestinationReached(*agent)) return true;
    return stuckWatch.Started() && stuckWatch.IsStuck();
}

}  // namespace tolvan
