/*
 * Forwards the touch routing's questions and gestures to the one PlacementHandler and the one
 * BuildingMover, and keeps no state of its own.
 */
#include "buildings/placement/BuildingPlacementMode.h"

#include "buildings/BuildingView.h"
#include "buildings/placement/BuildingMover.h"
#include "buildings/placement/PlacementHandler.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

// Uses Existing(), so that merely asking does not create a handler; without one, nothing is shown.
bool BuildingPlacementMode::IsPlacementShown() const {
    const PlacementHandler* handler = PlacementHandler::Existing();
    return handler != nullptr && handler->IsShown;
}

bool BuildingPlacementMode::IsInPlacementMode() const { return PlacementHandler::IsInPlacementMode(); }

bool BuildingPlacementMode::IsPlacingOrMoving() const { return PlacementHandler::IsPlacingOrMoving(); }

// The flag makes ConfirmPlacement leave the mode after one confirmation. An object with no
// BuildingView above it gives null, which EnterMovementMode logs and ignores.
void BuildingPlacementMode::StartMoveByLongPress(engine::GameObject& building) {
    PlacementHandler::isLongTapped = true;
    PlacementHandler::Instance().HandleExistingMovable();
    auto* movable = building.GetComponentInParent<BuildingView>();
    BuildingMover::Instance().EnterMovementMode(movable);
}

void BuildingPlacementMode::UpdatePlacementFromScreenPosition(const engine::Vector2& screenPosition) {
    PlacementHandler::Instance().UpdatePlacementFromScreenPosition(screenPosition);
}

}  // namespace tolvan
