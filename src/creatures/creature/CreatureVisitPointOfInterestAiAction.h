#pragma once

// A creature's visit of a point of interest: reserves a slot, walks there and interacts until
// the point reports the interaction done.

#include <cstdint>
#include <limits>
#include <memory>

#include "creatures/creature/CreatureAiAction.h"
#include "creatures/creature/PointOfInterestActor.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class NavMeshAgentMoveToController;
class PointOfInterestBase;

class CreatureVisitPointOfInterestAiAction : public CreatureAiAction,
                                             public std::enable_shared_from_this<CreatureVisitPointOfInterestAiAction> {
public:
    static constexpr const char* TriggerApproachPoiHash = "TriggerApproachPoi";

    CreatureVisitPointOfInterestAiAction(CreatureBehaviour& creature, PointOfInterestBase& poiBase);
    ~CreatureVisitPointOfInterestAiAction() override;

    void RunAction() override;
    // Cancelling ends the visit at the point too, so the slot opens and the cooldown starts
    // instead of a slot staying taken by a creature that went elsewhere.
    void Cancel() override;
    void OnExit() override;

private:
    void Arrive();
    void Unsubscribe();

    engine::Handle<PointOfInterestBase> poiBase;
    const char* phApproach;
    HasPointOfInterestOptionsData pointOfInterestOptions;
    PoiActorPtr actor;
    std::shared_ptr<NavMeshAgentMoveToController> move;
    bool actionStarted = false;
    std::uint64_t subscriptionKey = 0;
};

}  // namespace tolvan
