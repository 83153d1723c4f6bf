/*
 * Walks or runs a creature to a requested spot and reports back through the request's callbacks.
 * RunAction prepares speed, agent, destination and clip; Tick then watches for arrival, for being
 * stuck and for the distance trigger. The request is shared with the creature's state context, and
 * without one or without an agent the action ends at once.
 */
#include "creatures/creature/CreatureMoveToDestinationAiAction.h"

#include <utility>

#include "creatures/creature/CreatureAnimation.h"
#include "creatures/creature/CreatureBehaviour.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

CreatureMoveToDestinationAiAction::CreatureMoveToDestinationAiAction(CreatureBehaviour& creature,
                                                                     std::shared_ptr<CreatureMoveToInfo> moveToInfo)
    : CreatureAiAction(creature),
      moveToInfo(std::move(moveToInfo)),
      phRoamAnimString(creature.phRoam),
      roamOptions(creature.AiOptions().RoamOptions) {}

void CreatureMoveToDestinationAiAction::RunAction() {
    engine::NavMeshAgent* agent = Agent();
    if (agent == nullptr || !moveToInfo) {
        SetDone();
        return;
    }
    stuckWatch.Start(*agent);
    // Saved before ApplySpeed overwrites it.
    RememberAgentSpeed();
    ApplySpeed();
    // The agent has to be enabled before it is given a destination.
    if (!agent->enabled()) {
        agent->SetEnabled(true);
        engine::Debug::LogWarning(
            "NavMeshAgent of " + agent->gameObject()->name() + " was disabled; enabled it to move",
            agent->gameObject());
    }
    agent->SetDestination(moveToInfo->Destination);
    PlayWalkClip();
}

// A custom speed replaces the mode's speed but not its acceleration: running with RunSpeed 5 and a
// custom 3 gives 3 with RunAcceleration. If the mode's clip is not enabled, only a custom speed is
// applied, and without one the agent keeps its speed.
void CreatureMoveToDestinationAiAction::ApplySpeed() {
    const CreatureAiOptions& options = Options();
    const OptionalFloat& custom = moveToInfo->HasCustomMoveSpeed;
    const bool run = moveToInfo->MoveMode == CreatureMoveMode::Run;
    if (run && options.RunAnim.Enabled) {
        SetAgentSpeed(custom.Enabled ? custom.Value : options.RunSpeed, options.RunAcceleration);
    } else if (!run && options.WalkAnim.Enabled) {
        SetAgentSpeed(custom.Enabled ? custom.Value : options.WalkSpeed, options.WalkAcceleration);
    } else if (custom.Enabled) {
        Agent()->speed = custom.Value;
    }
}

// A custom roam clip wins in either mode. Otherwise a run uses the run clip if that is enabled and
// falls back to the walk clip if not.
void CreatureMoveToDestinationAiAction::PlayWalkClip() {
    const CreatureAiOptions& options = Options();
    engine::AnimationClipRef clip;
    if (roamOptions.CustomRoamWalkAnim.Enabled) {
        clip = roamOptions.CustomRoamWalkAnim.Value;
    } else {
        if (options.WalkAnim.Enabled) clip = options.WalkAnim.Value;
        if (moveToInfo->MoveMode == CreatureMoveMode::Run && options.RunAnim.Enabled) {
            clip = options.RunAnim.Value;
            if (!clip) {
                engine::Debug::LogWarning("Run anim requested but none set for creature " +
                                          Agent()->gameObject()->name());
            }
        }
    }
    CreatureAnimation::Play(Animator(), phRoamAnimString, clip, triggerRoamHash);
}

void CreatureMoveToDestinationAiAction::Tick() {
    engine::NavMeshAgent* agent = Agent();
    if (agent == nullptr || destinationReached || !moveToInfo || isCancelled) return;
    const bool stuck = stuckWatch.Started() && stuckWatch.IsStuck();
    // Straight-line distance, compared squared: 0.2 away gives 0.04 and counts as arrived, 0.3
    // gives 0.09 and does not.
    const bool arrived = engine::Vector3(agent->transform()->position() - moveToInfo->Destination).sqrMagnitude() <=
                         DestinationReachedDistanceSquared;
    if (stuck || arrived) {
        // Being stuck is handled as an arrival, callback included, so a caller waiting for the
        // creature is not left waiting.
        if (stuck) StopAgent();
        if (moveToInfo->StayInIdleAtDestination) {
            CreatureAnimation::Trigger(Animator(), "TriggerIdle");
        } else {
            SetDone();
        }
        // Set in both branches, so later ticks return early and the callback runs once, even when
        // the creature stays idling here.
        destinationReached = true;
        if (moveToInfo->DestinationReachedCallback) moveToInfo->DestinationReachedCallback();
    } else {
        stuckWatch.Update(*agent);
    }
    const auto& trigger = moveToInfo->OnDistanceReached;
    // Still checked on the arrival tick, after the reached callback, since no later tick gets this
    // far. A pending path has no usable remaining distance yet. A trigger distance of 2 fires at
    // 1.9 but not at exactly 2.
    if (trigger && !distanceTriggerFired && !agent->pathPending() &&
        trigger->TriggerDistance > agent->remainingDistance()) {
        distanceTriggerFired = true;
        if (trigger->OnDistanceReachedAction) trigger->OnDistanceReachedAction();
    }
}

}  // namespace tolvan
