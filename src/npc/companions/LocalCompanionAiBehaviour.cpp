/*
 * Switches a companion between idling, walking, running and roaming. SetPendingPath stores a path
 * and picks walking or running by distance; DoAction then turns the path into a single follow
 * action and returns to IDLE when that has finished. While idle it offers the roaming
 * sub-behaviour a chance to start.
 */
#include "npc/companions/LocalCompanionAiBehaviour.h"

#include <string>

#include "avatars/CompanionView.h"
#include "creatures/FollowPathAiAction.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "npc/companions/LocalAiSubBehaviourCompanionRoaming.h"
#include "npc/records/CompanionDesc.h"
#include "world/navigation/ClientPathfinding.h"

namespace tolvan {

std::string_view LocalAiStateName(CompanionState state) {
    switch (state) {
        case CompanionState::IDLE: return "IDLE";
        case CompanionState::WALKING: return "WALKING";
        case CompanionState::RUNNING: return "RUNNING";
        case CompanionState::ROAMING: return "ROAMING";
    }
    return "UNKNOWN";
}

void LocalCompanionAiBehaviour::InitActor(ActorView* actor) {
    Actor = actor;
    auto* roaming = gameObject()->AddComponent<LocalAiSubBehaviourCompanionRoaming>();
    // An actor of another type gives null here, and roaming then queues no walks.
    roaming->InitCompanion(dynamic_cast<::tolvan::CompanionView*>(actor));
    subBehaviourCompanionRoaming = roaming;
}

::tolvan::CompanionView* LocalCompanionAiBehaviour::CompanionView() const {
    return dynamic_cast<::tolvan::CompanionView*>(Actor.Get());
}

void LocalCompanionAiBehaviour::SetPendingPath(std::shared_ptr<ClientPathfinding> path) {
    if (!path) return;
    pendingPath = std::move(path);
    // Drops the walk under way, so the new path isn't queued behind the old one.
    if (state == CompanionState::WALKING || state == CompanionState::RUNNING) ClearAllActions();
    const ::tolvan::CompanionView* companion = CompanionView();
    const CompanionDesc* desc = companion != nullptr ? companion->CompanionDesc() : nullptr;
    const float threshold = desc != nullptr ? desc->runDistanceThreshold : 0.0f;
    const float distance =
        companion != nullptr ? engine::Vector3::Distance(companion->Position(), pendingPath->TargetPosition()) : 0.0f;
    // With a threshold of 4, a target 3 units away is walked to and one at 4 or more is run to.
    // Without a record the threshold is 0, so the companion runs at any distance.
    SetState(distance < threshold ? CompanionState::WALKING : CompanionState::RUNNING);
}

void LocalCompanionAiBehaviour::DoAction() {
    ActorView* actor = Actor.Get();
    switch (state) {
        case CompanionState::IDLE:
            // A successful Init has already put the sub-behaviour into ROAMING, so this state must
            // follow it.
            if (LocalAiSubBehaviourCompanionRoaming* roaming = Roaming(); roaming != nullptr && roaming->Init())
                SetState(CompanionState::ROAMING);
            return;
        case CompanionState::WALKING:
        case CompanionState::RUNNING:
            // The path is used up on the first pass; later passes find none and wait for the
            // queued action to end before going idle.
            if (pendingPath && actor != nullptr) {
                // A record without that speed keeps the speed the path was made with.
                const float speed = state == CompanionState::RUNNING ? actor->GetRunSpeed() : actor->GetWalkSpeed();
                if (speed > 0.0f) pendingPath->ReInitSpeed(speed);
                QueueAction(std::make_shared<FollowPathAiAction>(*actor, std::move(pendingPath)));
                // Leaves the member empty whatever the constructor did with the pointer, so the
                // same path can't be queued twice.
                pendingPath.reset();
            } else if (!ActionInProgress()) {
                SetState(CompanionState::IDLE);
            }
            return;
        case CompanionState::ROAMING:
            if (LocalAiSubBehaviourCompanionRoaming* roaming = Roaming()) HandleSubBehaviour(*roaming, CompanionState::IDLE);
            return;
    }
    // Each case above returns, so only a value outside the enumerators gets here.
    engine::Debug::LogError("Unhandled behaviour state " + std::to_string(static_cast<int32_t>(state)) + " for " +
                            (actor != nullptr ? actor->gameObject()->name() : std::string("none")));
}

}  // namespace tolvan
