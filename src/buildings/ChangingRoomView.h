#pragma once

// A changing room: the farmer walks in and the server gives it a new random outfit. The
// server announces every dress switch to the players in the scene, who see that farmer
// turn around in the room; the own farmer's switch needs nothing shown, since its own
// outfit already changed when it went in.

#include <cstdint>

#include "buildings/BuildingView.h"

namespace tolvan {

class ChangingRoomView : public BuildingView {
public:
    using BaseView = BuildingView;
    static constexpr const char* ViewClassName = "ChangingRoomView";

    // Seconds the farmer takes to turn to the room's back.
    static constexpr float TurnSeconds = 0.1f;

    static void RegisterHandlers(ObjViewHandlers::Registrar<ChangingRoomView>& registrar);

    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnTap() override;
    // The first entry of the model's ObjectInteractionPositions, else the room itself (warned).
    engine::Vector3 InteractionPosition(const FarmerView* farmer) const override;
    float DestinationObjectRadius() const override;
    void Interact(ActorView* interactor) override;
    bool IsSwipeValid(const IDraggable& /*item*/) const override { return false; }

    // Handler of `ChangingRoomDressSwitchResponseModule`.
    void ChangingRoomDressSwitchResponseModule(int32_t objId, int32_t actorObjectId);

    // Draws a random outfit for the farmer and sends it; an error when it has no swapper.
    static void PickRandomCharacterCustomization(FarmerView& farmer);
};

}  // namespace tolvan
