/*
 * Lets object views reach farmers and actors through an interface, by upcasting the farmer's view
 * and by halting the own farmer.
 */
#include "avatars/InteractingActors.h"

#include "avatars/ActorMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "core/Game.h"

namespace tolvan {

FarmerView* InteractingActors::OwnFarmer() const { return Game::Me().Get(); }

ActorView* InteractingActors::ActorOf(FarmerView* farmer) const { return farmer; }

InteractiveObjectView* InteractingActors::ViewOf(FarmerView* farmer) const { return farmer; }

const InteractiveObjectView* InteractingActors::ViewOf(const FarmerView* farmer) const { return farmer; }

void InteractingActors::PlayPickupAnimation(ActorView& actor) { actor.PlayPickupAnimation(); }

// Without an own farmer or its movement nothing happens. The work and the walk are both ended
// before the change to idle.
void InteractingActors::InterruptOwnFarmer() {
    FarmerView* me = Game::Me().Get();
    ActorMovementBehaviour* movement = me != nullptr ? me->Movement() : nullptr;
    if (movement == nullptr) return;
    movement->StopInteractionNow();
    movement->StopWalking(false);
    movement->TransitionToIdle();
}

}  // namespace tolvan
