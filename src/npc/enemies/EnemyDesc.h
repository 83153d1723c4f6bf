#pragma once

// A hostile creature that the server spawns and moves. The client reads only the attack
// sound and the record's radius (the contact distance); the rest drives the server.

#include <string>

#include "avatars/records/ActorDesc.h"
#include "services/audio/AudioEvent.h"

namespace tolvan {

class EnemyDesc : public ActorDesc {
public:
    static void RegisterType();

    float idleMoveChance = 0.0f;
    float idleMoveRadius = 0.0f;
    float aggroDistance = 0.0f;
    float maxChaseDistance = 0.0f;
    float attackDamage = 0.0f;
    std::string reactionText;
    AudioEventPtr attackAudioEvent;

    std::string ViewType() const override { return "Tolvan.EnemyView"; }
};

}  // namespace tolvan
