#pragma once

// The base of every object the player's farmer walks up to and uses. A tap walks the own
// farmer to the object's interaction position, turns it towards the object and interacts;
// cooperative objects reserve a slot on the server first and let its answer drive the walk.

#include <functional>

#include "world/views/SpawnableObjectView.h"

namespace tolvan {

class InteractiveObjectView : public SpawnableObjectView {
public:
    using BaseView = SpawnableObjectView;
    static constexpr const char* ViewClassName = "InteractiveObjectView";

    // Seconds the farmer takes to turn towards the object (or the camera).
    static constexpr float TurnSeconds = 0.15f;

    bool IsSwipeValid(const IDraggable& /*draggable*/) const override { return false; }
    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnTap() override;

    // The descendant "InteractionPosition" (any depth), else 0.5 units from the object
    // towards the farmer.
    engine::Vector3 InteractionPosition(const FarmerView* interactingFarmer) const override;
    // The own farmer's radius, not the object's.
    float DestinationObjectRadius() const override;
    // Interact at once on a tap, without walking.
    virtual bool InteractFromDistance() const { return false; }
    virtual bool UseSwipedItem() { return false; }
    // Whether a tap only asks the server for a cooperative slot (cooperative harvestables).
    virtual bool ReservesSlotBeforeApproach() const { return false; }

    engine::Vector3 GetInteractionPosition(const FarmerView* farmer) const { return InteractionPosition(farmer); }
    // Turns the own farmer towards the object; nothing within 0.1 units of it.
    void RotatePlayerToObject();
    // Turns the farmer towards the camera's x at its own height (z -90) or the object.
    void RotateTowardsCamera(FarmerView* farmer, bool rotateTowardsCamera);

    // Set by the first walking tap, cleared by the next player action.
    std::function<void()> OnDestinationReached;
    // Walks the own farmer to the interaction position, drawing the path, with
    // `OnDestinationReached` as what happens there until the next player action.
    void WalkOwnFarmerHere();

private:
    void TurnFarmerTowards(FarmerView& farmer, const engine::Vector3& target);
};

}  // namespace tolvan
