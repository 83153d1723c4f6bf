#pragma once

// The record of an actor that walks server-timed paths (farmers, NPCs, animals).

#include "world/desc/SpawnableObjectDesc.h"

namespace tolvan {

struct ActorStats {
    float walkSpeed = 0.0f;
    float runSpeed = 0.0f;
};

class ActorDesc : public SpawnableObjectDesc {
public:
    static void RegisterType();

    ActorStats actorStats;
    // The walk never turns the actor.
    bool FreezeRotation = false;
};

}  // namespace tolvan
