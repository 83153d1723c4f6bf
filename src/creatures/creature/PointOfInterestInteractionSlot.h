#pragma once

#include <cstdint>

#include "creatures/creature/PointOfInterestActor.h"

namespace tolvan {

class PointOfInterestInteractionSlot {
public:
    enum class SlotState : std::int32_t { Open = 0, Reserved = 1, Filled = 2 };

    // Taking a slot over another actor warns; the new actor takes it.
    void SetToReservedState(const PoiActorPtr& poiActor);
    void SetToFilledState(const PoiActorPtr& poiActor);
    void SetToOpenState();
    bool IsOccupiedByCreature(const PoiActorPtr& poiActor) const { return OccupyingActor == poiActor; }

    SlotState State = SlotState::Open;
    PoiActorPtr OccupyingActor;
};

}  // namespace tolvan
