/*
 * Switches a slot between open, reserved and filled, changing the state and the occupying actor
 * together; a conflict is logged, yet the change still goes through.
 */
#include "creatures/creature/PointOfInterestInteractionSlot.h"

#include "engine/app/Log.h"

namespace tolvan {

void PointOfInterestInteractionSlot::SetToReservedState(const PoiActorPtr& poiActor) {
    if (State != SlotState::Open) engine::Debug::LogWarning("uh oh. Slot not free.");
    State = SlotState::Reserved;
    OccupyingActor = poiActor;
}

void PointOfInterestInteractionSlot::SetToFilledState(const PoiActorPtr& poiActor) {
    // The actor holding the reservation may fill its slot without a warning, and so may anyone
    // while it is open.
    if (State == SlotState::Filled || (State == SlotState::Reserved && OccupyingActor != poiActor)) {
        engine::Debug::LogWarning("uh oh. Slot not free.");
    }
    State = SlotState::Filled;
    OccupyingActor = poiActor;
}

void PointOfInterestInteractionSlot::SetToOpenState() {
    State = SlotState::Open;
    OccupyingActor.reset();
}

}  // namespace tolvan
