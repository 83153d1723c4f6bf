#pragma once

// Moves and stashes a placed building: hands it to the placement handler's move mode, and
// on confirmation sends the move and shows the building at its new tile at once, without
// waiting for the server.

#include "buildings/placement/PlacementConfirmData.h"

namespace tolvan {

class IMovableObject;

class BuildingMover {
public:
    static BuildingMover& Instance();

    IMovableObject* objectBeingMoved = nullptr;

    // Without an object (the sidebar's move button) nothing can be moved: logged, no mode.
    void EnterMovementMode(IMovableObject* objectTobeMoved);
    void OnConfirmPlacement(const PlacementConfirmData& data);
    void OnStash();
    void OnCancel();
    void ResetDraggable();
};

}  // namespace tolvan
