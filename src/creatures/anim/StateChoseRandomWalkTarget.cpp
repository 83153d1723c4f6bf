/*
 * On state entry, asks the shared navigation helper for a random point in the creature's ring and
 * passes the answer to a callback. The callback gives the target to both the MoveTo, if there is
 * one, and the agent. Components are looked up on the first entry and kept as handles for later
 * ones.
 */
#include "creatures/anim/StateChoseRandomWalkTarget.h"

#include <fmt/format.h>

#include <memory>

#include "core/Game.h"
#include "creatures/anim/MoveTo.h"
#include "creatures/anim/RandomWalkTargetInfo.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "world/navigation/NavMeshHelper.h"

namespace tolvan {

bool StateChoseRandomWalkTarget::AcceptsPoint(const engine::Vector3& point, bool avoidRepellent) {
    if (!avoidRepellent) return true;
    // The ray starts one unit above the point, so a surface level with it is still hit, and the
    // mask limits the test to the repellent layer.
    return !engine::Physics::Raycast(point + engine::Vector3::up, engine::Vector3::down, engine::Mathf::Infinity,
                                     1 << AnimalRepellentLayer);
}

void StateChoseRandomWalkTarget::FindComponents(engine::Animator& animator) {
    looked = true;
    engine::GameObject* creature = animator.gameObject();
    auto* found = creature->GetComponent<engine::NavMeshAgent>();
    // The creature's own agent takes precedence; a parent's agent serves when the animator sits on
    // a rig below the walking body.
    if (found == nullptr) found = creature->GetComponentInParent<engine::NavMeshAgent>();
    agent = engine::Handle<engine::NavMeshAgent>(found);
    info = engine::Handle<RandomWalkTargetInfo>(creature->GetComponent<RandomWalkTargetInfo>());
    moveTo = engine::Handle<MoveTo>(creature->GetComponent<MoveTo>());
}

void StateChoseRandomWalkTarget::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
                                              int /*layerIndex*/) {
    if (!looked) FindComponents(animator);
    // Ring and agent are both required, while a missing MoveTo is tolerated and checked for in the
    // callback.
    if (!info || !agent) return;
    // A reference to the game's own pointer, so a helper created here is stored for later callers
    // too.
    std::shared_ptr<NavMeshHelper>& helper = Game::NavMeshHelper();
    if (!helper) {
        helper = std::make_shared<NavMeshHelper>();
        Game::IsSceneLoaded().Set();
        engine::Debug::LogError("You should never see this while within the game!");
    }
    const RandomWalkTargetInfo& ring = *info.Get();
    const bool avoidRepellent = ring.DontStopOnAnimalRepellentAreas;
    const engine::Vector3 base = ring.BasePosition;
    const float minDistance = ring.MinDistance;
    const float maxDistance = ring.MaxDistance;
    const std::string name = animator.gameObject()->name();
    const engine::Handle<engine::NavMeshAgent> walker = agent;
    const engine::Handle<MoveTo> holder = moveTo;
    helper->FindRandomPointOnNavMesh(
        [walker, holder, base, minDistance, maxDistance, name](bool found, const engine::Vector3& point) {
            engine::Vector3 target = point;
            if (!found) {
                target = base;
                engine::Debug::LogWarning(fmt::format(
                    "StateChoseRandomWalkTarget: No reachable position found around point {} with a distance of {} "
                    "to {}for {}",
                    fmt::format("({:.2f}, {:.2f}, {:.2f})", base.x, base.y, base.z), minDistance, maxDistance, name));
            }
            // Keeps MoveTo in step with the agent: a reach state that calls WalkToTarget on it
            // then heads for this same point.
            if (MoveTo* targetHolder = holder.Get()) targetHolder->SetTarget(target);
            if (engine::NavMeshAgent* navigator = walker.Get()) navigator->SetDestination(target);
        },
        base, minDistance, maxDistance, agent->areaMask, agent->nextPosition(),
        [avoidRepellent](const engine::Vector3& point) { return AcceptsPoint(point, avoidRepellent); });
}

}  // namespace tolvan
