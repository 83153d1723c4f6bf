/*
 * Reads and changes the idle poses of the player's own farmer, looked up anew on each call because
 * there may be none. Queries then give an empty result and commands do nothing.
 */
#include "client/ports/OwnFarmerPoses.h"

#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "avatars/records/FarmerDesc.h"
#include "core/Game.h"
#include "tutorial/TutorialHacks.h"

namespace tolvan {

namespace {

FarmerMovementBehaviour* OwnMovement() {
    FarmerView* me = Game::Me().Get();
    return me != nullptr ? me->GetMovement() : nullptr;
}

}  // namespace

// No value means there is no farmer, which a caller can tell apart from a state numbered 0.
std::optional<int> OwnFarmerPoses::State() const {
    const FarmerView* me = Game::Me().Get();
    if (me == nullptr) return std::nullopt;
    return static_cast<int>(me->State());
}

IOwnFarmerPoses::Countdowns OwnFarmerPoses::IdleCountdowns() const {
    const FarmerView* me = Game::Me().Get();
    // The cast of a null record gives null too, so no farmer, no record and a record of another
    // type all end in the default countdowns.
    const auto* desc = me != nullptr ? dynamic_cast<const FarmerDesc*>(me->ActorDesc()) : nullptr;
    if (desc == nullptr) return {};
    return {desc->sitCountdown, desc->sleepCountdown};
}

bool OwnFarmerPoses::IsTutorialCompleted() const { return TutorialHacks::HasTutorialCompleted(); }

void OwnFarmerPoses::HandleSittingState() {
    if (FarmerMovementBehaviour* movement = OwnMovement()) movement->HandleSittingState();
}

void OwnFarmerPoses::HandleSleepingState() {
    if (FarmerMovementBehaviour* movement = OwnMovement()) movement->HandleSleepingState();
}

void OwnFarmerPoses::HandleIdleState(int fromState) {
    // The number is cast without a range check, so it has to be a value of ActorState.
    if (FarmerMovementBehaviour* movement = OwnMovement()) movement->HandleIdleState(static_cast<ActorState>(fromState));
}

void OwnFarmerPoses::DeactivateSleep() {
    if (FarmerView* me = Game::Me().Get()) me->DeactivateSleep();
}

}  // namespace tolvan
