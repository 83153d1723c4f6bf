/*
 * Moves a creature away from the nearest farmer in a series of short runs. RunAction sets the
 * speed, Tick picks a reachable target from up to three directions, and IsDone waits for both
 * arrival and distance. The farmer list is refreshed through IsSafe before Tick reads the nearest
 * farmer from it.
 */
#include "creatures/creature/CreatureFleeAiAction.h"

#include "avatars/FarmerView.h"
#include "creatures/creature/CreatureAnimation.h"
#include "creatures/creature/CreatureBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/math/Random.h"
#include "engine/math/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "world/navigation/NavMeshHelper.h"

namespace tolvan {

CreatureFleeAiAction::CreatureFleeAiAction(CreatureBehaviour& creature)
    : CreatureChaseAiAction(creature), fleeOptionsData(creature.AiOptions().FleeOptionsData) {}

void CreatureFleeAiAction::RunAction() {
    hasStartedFleeing = StartChase(fleeOptionsData.HasFleeRunAnim, fleeOptionsData.FleeRunAnim,
                                   "No flee walk anim set on ", fleeOptionsData.CustomFleeRunSpeed);
}

bool CreatureFleeAiAction::IsSafe() const { return NoFarmerWithin(fleeOptionsData.FleeReactionDistance); }

// Returns a target of random length along the direction, cut short where the mesh ends. With a
// range of 3 to 6, an edge at 4 is accepted since 16 > 9, while one at 2 gives nothing and the
// caller tries its next direction.
std::optional<engine::Vector3> CreatureFleeAiAction::TryFleeDirection(const engine::Vector3& from,
                                                                      const engine::Vector3& direction) const {
    const float length =
        engine::Random::Range(fleeOptionsData.MinMaxFleeDistance.x, fleeOptionsData.MinMaxFleeDistance.y);
    const engine::Vector3 wanted = from + direction * length;
    engine::NavMeshHit hit;
    if (!engine::NavMesh::Raycast(from, wanted, hit, Agent()->areaMask)) return wanted;
    const float shortest = fleeOptionsData.MinMaxFleeDistance.x;
    if (engine::Vector3(hit.position - from).sqrMagnitude() > shortest * shortest) return hit.position;
    return std::nullopt;
}

void CreatureFleeAiAction::Tick() {
    engine::NavMeshAgent* agent = Agent();
    const float now = engine::Time::realtimeSinceStartup();
    // Once safe, no new target is set and the current run simply plays out. IsSafe comes last
    // because it may rebuild the list.
    if (agent == nullptr || !hasStartedFleeing || isDone || now < timeNextUpdate || IsSafe()) return;
    if (dontUpdateUntilDestinationReached) {
        if (!NavMeshHelper::DestinationReached(*agent)) return;
        dontUpdateUntilDestinationReached = false;
    }
    timeNextUpdate = now + UPDATE_RATE;
    const FarmerView* farmer = NearestFarmerOrEnd();
    if (farmer == nullptr) return;
    const engine::Vector3 p = agent->transform()->position();
    const engine::Vector3 f = farmer->transform()->position();
    const engine::Vector3 towards = DirectionOrForward(f - p);
    // Straight away first, then past either side of the farmer. With the creature at (0,0,0) and
    // the farmer at (0,0,4), the first is (0,0,-1) and the others aim at points half a unit beside
    // the farmer, (0.5,0,4) and (-0.5,0,4).
    const engine::Vector3 directions[] = {
        DirectionOrForward(p - f),
        DirectionOrForward(f + engine::Quaternion::AngleAxis(-90.0f, engine::Vector3::up) * towards * 0.5f - p),
        DirectionOrForward(f + engine::Quaternion::AngleAxis(90.0f, engine::Vector3::up) * towards * 0.5f - p),
    };
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::optional<engine::Vector3> target = TryFleeDirection(p, directions[attempt]);
        if (!target) continue;
        // A run past the farmer first brings the creature closer. Aiming again 0.1 s later could
        // turn it back towards the edge it came from.
        dontUpdateUntilDestinationReached = attempt > 0;
        agent->SetDestination(*target);
        if (!hasStartedRunAnim) {
            hasStartedRunAnim = true;
            if (fleeOptionsData.HasFleeRunAnim && Creature() != nullptr) {
                CreatureAnimation::Play(Animator(), Creature()->phFlee, fleeOptionsData.FleeRunAnim, triggerRoamHash);
            }
        }
        return;
    }
}

bool CreatureFleeAiAction::IsDone() const {
    if (isDone) return true;
    const engine::NavMeshAgent* agent = Agent();
    if (agent == nullptr) return true;
    // A creature that has arrived with a farmer still near is not done, so Tick can choose another
    // run.
    return hasStartedFleeing && NavMeshHelper::DestinationReached(*agent) && IsSafe();
}

}  // namespace tolvan
