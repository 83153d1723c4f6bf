#pragma once

// The view of a placeable area: its rectangle joins the scene's fence registry from spawn
// to removal, and a removed area takes its own fence with it. It answers whether the own
// player may build a given building on it.

#include "buildings/records/PlaceableAreaDesc.h"
#include "world/views/SpawnableObjectView.h"

namespace tolvan {

class ActorView;

class PlaceableAreaView : public SpawnableObjectView {
public:
    using BaseView = SpawnableObjectView;
    static constexpr const char* ViewClassName = "PlaceableAreaView";

    static void RegisterHandlers(ObjViewHandlers::Registrar<PlaceableAreaView>&) {}

    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnRemove() override;
    void Interact(ActorView* /*interactor*/) override {}

    // On a farm or in a house: exactly in the own player's scene. In a shared zone an area
    // of either player belongs to the player in that seat (OwnPlayerSlotIndex).
    bool IsUsableByOwnPlayer() const;
    bool IsBuildingPlaceable(int32_t buildingDescId) const;
    bool IsAvailable(int32_t buildingDescId) const {
        return IsUsableByOwnPlayer() && IsBuildingPlaceable(buildingDescId);
    }
    // The own player's seat among the two players of a shared zone, as the server counts
    // them: 0 unless another player in the scene has a smaller id.
    static int OwnPlayerSlotIndex();

    PlaceableAreaDesc* AreaDesc() const { return dynamic_cast<PlaceableAreaDesc*>(ObjDesc.get()); }
};

}  // namespace tolvan
