#pragma once

// The record of an actor that walks server-timed paths (farmers, NPCs, animals).

#include "world/SpawnableObjectDesc.h"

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

// The record of a player's farmer; its view is the farmer view.
class FarmerDesc : public ActorDesc {
public:
    static void RegisterType();

    std::string ViewType() const override { return "Tolvan.FarmerView"; }
};

}  // namespace tolvan
