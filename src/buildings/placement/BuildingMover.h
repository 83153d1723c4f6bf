#pragma once

// Moves and stashes a placed building: hands it to the placement handler's move mode, and
// on confirmation sends the move and shows the building at its new tile at once, without
// waiting for the server. A scene component with one instance under the window manager, so
// that a scene change, which disposes the interface, also ends a move left half-done.

#include "buildings/placement/PlacementConfirmData.h"
#include "engine/scene/Component.h"

namespace tolvan {

class IMovableObject;

class BuildingMover : public engine::Component {
public:
    // Registers "Tolvan.BuildingMover" (once).
    static void RegisterType();
    // The window manager's instance (its catalogue holder when the visual database ships the
    // template); a bare one under the dynamic elements otherwise.
    static BuildingMover& Instance();
    // The instance if one exists; never creates.
    static BuildingMover* Existing();

    IMovableObject* objectBeingMoved = nullptr;

    // Without an object (the sidebar's move button) nothing can be moved: logged, no mode.
    void EnterMovementMode(IMovableObject* objectTobeMoved);
    void OnConfirmPlacement(const PlacementConfirmData& data);
    void OnStash();
    void OnCancel();
    void ResetDraggable();
};

}  // namespace tolvan
