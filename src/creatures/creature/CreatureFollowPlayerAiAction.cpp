/*
 * Keeps a creature near a walking farmer by aiming its agent at a moving spot. RunAction sets the
 * speed, and Tick moves the destination while a farmer is in range and the scene is loaded. The
 * walk clip starts with the first destination found, and IsDone ends the action on arrival if the
 * farmer is standing or out of range.
 */
#include "creatures/creature/CreatureFollowPlayerAiAction.h"

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "creatures/creature/CreatureAnimation.h"
#include "creatures/creature/CreatureBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "world/navigation/NavMeshHelper.h"

namespace tolvan {

CreatureFollowPlayerAiAction::CreatureFollowPlayerAiAction(CreatureBehaviour& creature)
    : CreatureChaseAiAction(creature), followOptions(creature.AiOptions().FollowOptions) {}

void CreatureFollowPlayerAiAction::RunAction() {
    hasStartedFollowing = StartChase(followOptions.HasFollowWalkAnim, followOptions.FollowWalkAnim,
                                     "No follow walk anim set on ", followOptions.CustomFollowWalkSpeed);
}

void CreatureFollowPlayerAiAction::Tick() {
    engine::NavMeshAgent* agent = Agent();
    const float now = engine::Time::realtimeSinceStartup();
    if (agent == nullptr || !hasStartedFollowing || isDone || now < timeNextUpdate) return;
    if (NoFarmerWithin(followOptions.FollowStartStopReactionDistance.y) || !Game::IsSceneLoaded().IsTrue()) return;
    timeNextUpdate = now + UPDATE_RATE;
    const FarmerView* farmer = NearestFarmerOrEnd();
    if (farmer == nullptr) return;
    const engine::Vector3 f = farmer->transform()->position();
    const engine::Vector3 p = agent->transform()->position();
    // With the farmer at (0,0,0), the creature at (0,0,10) and a distance of 2 to keep, the aim is
    // (0,0,2).
    const engine::Vector3 aim = f + DirectionOrForward(p - f) * followOptions.KeepDistanceFromPlayerWhileFollowing;
    engine::NavMeshHit hit;
    // The aim may lie off the mesh, so the closest point within 0.5 is used. If there is none, the
    // old destination stays and the next attempt comes 0.1 s later.
    if (!engine::NavMesh::SamplePosition(aim, hit, 0.5f, agent->areaMask)) return;
    agent->SetDestination(hit.position);
    if (!hasStartedWalkAnim) {
        hasStartedWalkAnim = true;
        if (followOptions.HasFollowWalkAnim && Creature() != nullptr) {
            CreatureAnimation::Play(Animator(), Creature()->phFollow, followOptions.FollowWalkAnim, triggerRoamHash);
        }
    }
}

bool CreatureFollowPlayerAiAction::IsDone() const {
    if (isDone) return true;
    if (!hasStartedFollowing) return false;
    const engine::NavMeshAgent* agent = Agent();
    if (agent == nullptr) return true;
    if (!NavMeshHelper::DestinationReached(*agent)) return false;
    // Also guards the next line: a false result means the list has an entry, so front() is valid.
    if (NoFarmerWithin(followOptions.FollowStartStopReactionDistance.y)) return true;
    const FarmerView* farmer = farmerDistancesSorted->front().Farmer.Get();
    // Arriving behind a farmer who is still moving does not end the action; Tick goes on aiming.
    return farmer == nullptr || !farmer->IsMoving();
}

}  // namespace tolvan
