#pragma once

// The design record of a minigame actor: how far a tap pushes (or pulls) it, how near the
// farmer must be for its bubble, and the effects of its surprise, run and sleep. Idle
// wandering and the durations are the server's.

#include <cstdint>
#include <string>

#include "avatars/records/ActorDesc.h"
#include "engine/scene/Template.h"

namespace tolvan {

enum class BehaviourTypes : int32_t { PushableActor = 0 };

// Repell pushes the actor away from the farmer, Attract pulls it toward the farmer.
enum class MinigameTapBehaviour : int32_t { Repell = 0, Attract = 1 };

class MinigameActorDesc : public ActorDesc {
public:
    static void RegisterType();

    std::string ViewType() const override { return "Tolvan.MinigameActorView"; }

    BehaviourTypes behaviour = BehaviourTypes::PushableActor;
    float idleMoveChance = 0.0f;
    float idleMoveRadius = 0.0f;
    float runTargetDistance = 0.0f;
    int32_t maxRunDuration = 0;
    int32_t surpriseDuration = 0;
    MinigameTapBehaviour tapBehaviour = MinigameTapBehaviour::Repell;
    float bubbleDistance = 0.0f;
    engine::Template SurpriseFeedbackPrefab;
    engine::Template RunFeedbackPrefab;
    engine::Template SleepFeedbackPrefab;
};

}  // namespace tolvan
