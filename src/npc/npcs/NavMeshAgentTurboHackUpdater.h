#pragma once

// An extra turn towards the agent's steering target, on top of the agent's own turning,
// for NPCs whose design asks them to face where they go sooner than the agent would.

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class NavMeshAgentTurboHackUpdater : public engine::Component {
public:
    float AngularSpeedTurbo = 0.0f;

    void Awake() override;
    void Update() override;

private:
    engine::Handle<engine::NavMeshAgent> agent;
};

}  // namespace tolvan
