#pragma once

// Releases a ring of small critters around a harvestable object when an interaction with
// that very object completes; they gather at the object and, after a delay, follow the
// farmer who did it. Local scenery: nothing is sent.

#include <cstdint>

#include "core/events/EventSubscription.h"
#include "core/util/PerInstance.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace tolvan {

struct InteractionCompletedEvent;

class CritterGod : public engine::Component {
public:
    engine::Template CritterTemplate;
    int32_t SpawnAmount = 0;
    float SpawnDistance = 0.0f;
    float SpawnDegreeStart = 0.0f;
    float SpawnDegreeStep = 0.0f;
    bool SpawnIgnoreNavmesh = false;
    float FollowPlayerDelaySeconds = 0.0f;

    // How far off the navigation mesh a critter's spot may lie.
    static constexpr float NavMeshSearchDistance = 2.0f;

    bool IsInitialized() const { return initialized; }

    void Start() override;
    void OnDestroy() override;

private:
    void OnInteractionCompleted(const InteractionCompletedEvent& completed);
    // False when the critter's spot lies off the navigation mesh and it is left out.
    bool SpawnCritter(int32_t index, const InteractionCompletedEvent& completed);

    bool initialized = false;
    // Kept, so that the teardown of a farm full of critter trees leaves the bus without a
    // search per tree; a copy of the tree starts unsubscribed.
    PerInstance<EventSubscription> interactionCompleted;
};

}  // namespace tolvan
