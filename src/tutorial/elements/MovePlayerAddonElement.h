#pragma once

// A tutorial step that walks the farmer (or an NPC) to a point; the player cannot redirect
// the farmer meanwhile. It can hold the tutorial, everything locked, until the walker has
// arrived.

#include <cstdint>

#include "core/events/EventSubscription.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Handle.h"
#include "tutorial/TutorialAddonElement.h"
#include "world/desc/OptionalFloat.h"

namespace tolvan {

class NpcView;

class MovePlayerAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    bool IsFinished() const override { return !blockUntilReached || hasReachedDestination; }
    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    // How near the destination counts as there.
    static constexpr float maxDistance = 2.0f;

    engine::Vector3 destinationPosition;
    bool blockUntilReached = false;
    // Below 0: the own farmer.
    int32_t npcDescId = -1;
    OptionalFloat customNpcSpeed;
    // Degrees about the vertical axis on arrival; below 0 keeps the rotation.
    float onReachDestinationRotation = -1.0f;

private:
    void OnSceneReady();
    void OnPlayerReachedDestination();
    void OnNpcReachedDestination();
    void Reached();

    bool hasReachedDestination = false;
    engine::Handle<NpcView> npcView;
    engine::ObstacleAvoidanceType initialAvoidance = engine::ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    EventSubscription playerReached;
};

}  // namespace tolvan
