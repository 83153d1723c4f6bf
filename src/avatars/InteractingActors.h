#pragma once

// The actors as the object views see them, on the actors' and farmers' views.

#include "world/views/IInteractingActors.h"

namespace tolvan {

class InteractingActors : public IInteractingActors {
public:
    FarmerView* OwnFarmer() const override;
    ActorView* ActorOf(FarmerView* farmer) const override;
    InteractiveObjectView* ViewOf(FarmerView* farmer) const override;
    const InteractiveObjectView* ViewOf(const FarmerView* farmer) const override;
    void PlayPickupAnimation(ActorView& actor) override;
    void InterruptOwnFarmer() override;
};

}  // namespace tolvan
