#pragma once

// The actors that walk up to objects and use them, the own farmer above all, as the object
// views see them. An actor's view derives from the interactive object view and lives above
// the views in the avatars, so the views reach the actors through this port: the avatars
// implement it (avatars/InteractingActors) and the client installs it (client/InstallPorts).

#include "core/Port.h"

namespace tolvan {

class ActorView;
class FarmerView;
class InteractiveObjectView;

class IInteractingActors : public Port<IInteractingActors> {
public:
    static constexpr const char* PortName = "IInteractingActors";

    virtual ~IInteractingActors() = default;

    // The own farmer (Game::Me); none while none is possessed.
    virtual FarmerView* OwnFarmer() const = 0;
    // A farmer as the actor that interacts, and as the object it is in the world; none for none.
    virtual ActorView* ActorOf(FarmerView* farmer) const = 0;
    virtual InteractiveObjectView* ViewOf(FarmerView* farmer) const = 0;
    virtual const InteractiveObjectView* ViewOf(const FarmerView* farmer) const = 0;
    // The actor picks something up from the ground.
    virtual void PlayPickupAnimation(ActorView& actor) = 0;
    // The own farmer drops what it was doing, its interaction and its walk, and stands idle.
    virtual void InterruptOwnFarmer() = 0;
};

}  // namespace tolvan
