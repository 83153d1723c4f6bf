#pragma once

// The buildings' news for the NPCs assigned to their desc, handed to each NPC's home
// controller.

#include "world/views/IAssignedNpcs.h"

namespace tolvan {

class AssignedNpcs : public IAssignedNpcs {
public:
    void HomeSpawned(SpawnableObjectView& home) override;
    void ProductionStateChanged(SpawnableObjectView& building, bool isNowActive) override;
    void MovementStarted(SpawnableObjectView& building) override;
    void PlacementDone(SpawnableObjectView& building, BuildingPlacementDoneEvent placementEvent) override;
};

}  // namespace tolvan
