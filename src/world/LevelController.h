#pragma once

// The per-scene controller: registers itself on the registry while it lives, takes
// possession of the player's own farmer, and walks that farmer to the objects the player
// uses (MoveFarmerTo).

#include <functional>

#include "core/Flag.h"
#include "core/LocalEvent.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class FarmerMovementBehaviour;
class FarmerView;
class ObjView;

class LevelController : public engine::Component {
public:
    // Set when a level controller initialises; the scene reset unsets it.
    static Flag& IsInitialized();
    static void RegisterType();

    // Posted when the player starts a new action (a walk or an interaction).
    LocalEvent<> OnNewPlayerActionStarted;
    // Posted by interactions when they end.
    LocalEvent<> OnPlayerInteractionEnd;

    void Awake() override;
    void OnDestroy() override;

    // Stores the farmer as `Game.Me`, sets `Game.IsMeSet` and takes its movement.
    void PossessFarmer(FarmerView* farmerView);

    // Walks the own farmer towards the navigation-mesh point nearest to `destination`
    // (within 3 units) until it is within twice the object's radius plus its own; false
    // when there is no such point or no farmer to walk.
    bool MoveFarmerTo(const engine::Vector3& destination, float destinationObjectRadius,
                      engine::Handle<ObjView> destinationView, std::function<void()> onDestinationReached,
                      float keepDistance, bool drawPath);

    engine::Handle<FarmerMovementBehaviour> farmerMovement;
};

}  // namespace tolvan
