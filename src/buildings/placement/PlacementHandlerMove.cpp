// Move mode and the variant switch of the placement handler.

#include "buildings/BuildingView.h"
#include "buildings/IMovableObject.h"
#include "buildings/UpgradableBuildingView.h"
#include "buildings/placement/PlacementHandler.h"
#include "buildings/sites/ConstructionSiteView.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/GameObject.h"
#include "world/navigation/NavMeshHelper.h"
#include "world/navigation/PlacementHelper.h"
#include "world/views/ObjView.h"

namespace tolvan {

// Starts or re-targets move mode for one object. The original view stays the owner of the move
// through objectBeingMoved, while a new PlacementHelper works out tiles for its footprint, and the
// callbacks are kept until the move is confirmed, stashed or cancelled.
void PlacementHandler::BeginBuildingMovement(IMovableObject& movableObject, ConfirmCallback onPlacementConfirm,
                                             std::function<void()> onStash, std::function<void()> onCancel) {
    PlacementHandler& handler = Instance();
    ObjView* view = movableObject.TargetView();
    const BuildingDesc* desc = movableObject.TargetBuildingDesc();
    // This test comes before any move state is written, so an object without a view or a building
    // description leaves the mode as it was.
    if (view == nullptr || desc == nullptr) return;
    movableObject.OnBeginBuildingMovement();
    objectBeingMoved = &movableObject;
    for (engine::NavMeshObstacle* obstacle : view->gameObject()->GetComponentsInChildren<engine::NavMeshObstacle>(true)) {
        // Only obstacles that were enabled are switched off and remembered, so RestoreObstacles
        // does not switch on one that was already off before the move.
        if (!obstacle->enabled()) continue;
        obstacle->SetEnabled(false);
        handler.disabledObstacles.emplace_back(obstacle);
    }
    handler.onPlaceConfirm = std::move(onPlacementConfirm);
    handler.onStash = std::move(onStash);
    handler.onCancel = std::move(onCancel);
    handler.ShowHud(false, false);
    // Opening the element and drawing the background grids belong to entering the mode. A call
    // made while it is already on skips them and only replaces the object, callbacks and helper.
    if (!handler.isInMovementMode) {
        handler.Open();
        handler.CreatePlacementGrids(desc->id);
        handler.isInMovementMode = true;
    }
    handler.costShown = false;
    handler.objectContextId = view->ObjectId;
    const auto* building = dynamic_cast<const BuildingView*>(view);
    const auto* site = dynamic_cast<const ConstructionSiteView*>(view);
    // Finished buildings and construction sites keep their variant in different fields; a view
    // that is neither counts as variant 0. If the description has no such variant, the footprint
    // below falls back to 1 by 1 tile.
    handler.objectVariantId = building != nullptr ? building->VariantId : site != nullptr ? site->BuildingVariantId : 0;
    const BuildingVariant* variant = desc->GetVariant(handler.objectVariantId);
    handler.placementHelper = std::make_unique<PlacementHelper>(
        desc->id, variant != nullptr ? variant->size : engine::Vector2Int(1, 1), view->gameObject(), true);
    // The moved object still stands on its old tiles, so its own id is left out of the blocking
    // test; otherwise it would be in its own way.
    handler.placementHelper->SetBlockIgnoredView(view->ObjectId);
    handler.placementHelper->SetupFeedbackAnimations();
    const engine::Vector3 position = view->Position();
    // The ground point takes world x and z, so the view's height is dropped here, but
    // originalObjectPosition keeps all three coordinates.
    handler.UpdatePlacementPosition({position.x, position.z});
    handler.originalObjectPosition = position;
    handler.originalObjectVariantId = handler.objectVariantId;
    // Only a finished building can be stashed; for a site `building` is null and the button stays
    // hidden even if the description is storable.
    handler.stashShown = building != nullptr && desc->storable;
    // A site turns only while it shows the worn-down building it will become again.
    const bool wornDownSite = site != nullptr && site->LastState && site->LastState->renderInWorndownState;
    handler.changeVariantShown = (building != nullptr || wornDownSite) && desc->variants.size() > 1;
    handler.confirmShown = true;
    engine::Debug::Log("[PlacementHandler] moving " + desc->name + " from tile " +
                       std::to_string(handler.placementHelper->TilePosition.x) + "," +
                       std::to_string(handler.placementHelper->TilePosition.y));
    if (handler.OnPlacementHandlerOpen) handler.OnPlacementHandlerOpen();
}

// Settles a move that is still open: free tiles confirm it, while blocked tiles or a missing
// helper cancel it. Placement mode is left alone.
void PlacementHandler::HandleExistingMovable() {
    if (!isInMovementMode) return;
    if (placementHelper && placementHelper->IsFree) {
        engine::Debug::Log("[PlacementHandler] Another object is already picked and is in valid position: Confirm!");
        ConfirmPlacement();
    } else {
        engine::Debug::Log("[PlacementHandler] Another object is already picked and is NOT in valid position: Cancel!");
        ExitPlacementMode();
    }
}

// Steps through the variants in the order of the description's list and wraps at the end. With ids
// 1, 2, 3 and the current id 3 at index 2, (2 + 1) % 3 gives index 0 and so id 1. An id that is
// not in the list comes back unchanged, as does any id when there is no description.
int32_t PlacementHandler::GetNextBuildingVariant() const {
    const BuildingDesc* desc = ContextDesc();
    if (desc == nullptr || desc->variants.empty()) return objectVariantId;
    int32_t next = objectVariantId;
    const std::size_t count = desc->variants.size();
    for (std::size_t i = 0; i < count; ++i)
        if (desc->variants[i].variant == objectVariantId) next = desc->variants[(i + 1) % count].variant;
    return next;
}

// Replaces the helper with one for the next variant on the same tile, since size and model are
// fixed when a helper is built.
void PlacementHandler::ChangeBuildingVariant() {
    const BuildingDesc* desc = ContextDesc();
    if (desc == nullptr || !placementHelper) return;
    // The tile has to be read before the old helper is destroyed, as nothing else here remembers
    // where the preview stood.
    const engine::Vector2Int tile = placementHelper->TilePosition;
    placementHelper->DestroyImmediate();
    placementHelper.reset();
    objectVariantId = GetNextBuildingVariant();
    const BuildingVariant* variant = desc->GetVariant(objectVariantId);
    const engine::Vector2Int size = variant != nullptr ? variant->size : engine::Vector2Int(1, 1);
    if (isInMovementMode) {
        const engine::Template* model = variant != nullptr ? &variant->Model : nullptr;
        placementHelper = std::make_unique<PlacementHelper>(desc->id, size, model, true);
        // The new helper knows nothing of the old one's ignored view, so the moved object has to
        // be excluded from blocking again.
        if (objectBeingMoved != nullptr && objectBeingMoved->TargetView() != nullptr)
            placementHelper->SetBlockIgnoredView(objectBeingMoved->TargetView()->ObjectId);
        placementHelper->SetupFeedbackAnimations();
    } else {
        placementHelper = std::make_unique<PlacementHelper>(desc->id, size, variant != nullptr ? &variant->Model : nullptr,
                                                            false);
        placementHelper->PickBuilding();
    }
    // A fresh grid stands at (0, 0): step off it so the tiles are computed wherever it lands.
    placementHelper->UpdatePosition(tile + engine::Vector2Int(1, 0));
    // For a preview at tile (0, 0) the helper goes to (1, 0) and back, so even there the second
    // call is a real change of tile.
    placementHelper->UpdatePosition(tile);
}

// Shows the result of a move before the server answers. The same variant is a plain move with one
// event; a changed variant is announced by two events around the switch. A moved object that is
// not a BuildingView gets neither.
void PlacementHandler::HandlePrediction() {
    IMovableObject* moved = objectBeingMoved;
    if (moved == nullptr) return;
    auto* building = dynamic_cast<BuildingView*>(moved->TargetView());
    if (building != nullptr && objectVariantId == building->VariantId) {
        moved->ToggleVisibility(true);
        moved->OnPredictedBuildingPlacementDone(BuildingPlacementDoneEvent::OnlyMovedAndDone);
    } else if (building != nullptr) {
        // The new footprint shows at once; the server's spawn of the turned building replaces it.
        moved->OnPredictedBuildingPlacementDone(BuildingPlacementDoneEvent::RotatedAndOldBuildingReplacementImminent);
        // The variant changes between the two events, so listeners to the first still see the old
        // one and listeners to the second see the new one.
        building->VariantId = objectVariantId;
        moved->ToggleVisibility(true);
        moved->OnPredictedBuildingPlacementDone(BuildingPlacementDoneEvent::RotatedAndOldBuildingReplacementFinished);
    }
    // The obstacles have a new place or footprint, so a nav mesh calculated earlier no longer
    // fits.
    if (NavMeshHelper* navigation = Game::NavMeshHelper().get()) navigation->InvalidateCalculatedNavMesh();
}

// Undoes the switching-off done when the move began. The handles let an obstacle destroyed in the
// meantime be passed over, and clearing the list makes a second call harmless.
void PlacementHandler::RestoreObstacles() {
    for (engine::Handle<engine::NavMeshObstacle>& obstacle : disabledObstacles)
        if (engine::NavMeshObstacle* live = obstacle.Get()) live->SetEnabled(true);
    disabledObstacles.clear();
}

}  // namespace tolvan
