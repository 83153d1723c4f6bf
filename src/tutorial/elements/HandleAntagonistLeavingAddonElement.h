#pragma once

// A tutorial step that acts when its tutorial ends, reached or not: it walks an NPC away
// and, on arrival, places it at its final position.

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Handle.h"
#include "tutorial/TutorialAddonElement.h"
#include "world/desc/OptionalFloat.h"

namespace tolvan {

class NpcView;

class HandleAntagonistLeavingAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementDeactivated(TutorialAddon& parent) override;

    void HandleNpcMovement();
    void HandleNpcReachedDestination();

    int32_t npcDescId = -1;
    engine::Vector3 destinationPosition;
    engine::Vector3 finalPosition;
    OptionalFloat customNpcSpeed;
    bool stayInIdleAtDestination = true;

private:
    static void PlaceAtEnd(NpcView* npc, const engine::Vector3& final, engine::ObstacleAvoidanceType avoidance,
                           const engine::Object* context);

    engine::Handle<NpcView> npcView;
    engine::ObstacleAvoidanceType initialAvoidance = engine::ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    // The walk is ordered once: the second ending pass of a removed quest must not take the
    // already switched-off avoidance for the NPC's own.
    bool walkOrdered = false;
};

}  // namespace tolvan
