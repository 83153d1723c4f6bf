/*
 * Runs the preview of a building while the player chooses its tile, either to place a new one or
 * to move an existing one. BeginBuildingPlacement stores the callbacks, the context id and a
 * PlacementHelper that holds the preview; pointer updates then shift that helper from tile to
 * tile. ConfirmPlacement checks that the spot is free and passes the choice to the stored
 * callback. EndBuildingPlacement drops the preview and resets the context id to -1, the value for
 * "nothing in hand"; ExitPlacementMode does the same and also closes the widget and brings the HUD
 * back.
 */
#include "buildings/placement/PlacementHandler.h"

#include <typeindex>

#include "buildings/BuildingStatistics.h"
#include "buildings/IMovableObject.h"
#include "buildings/records/BuildingDesc.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UiPresenter.h"
#include "ui/hud/CurrenciesUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/navigation/PlacementHelper.h"
#include "world/scene/LevelController.h"

namespace tolvan {

namespace {

// A handle, so a handler destroyed with the interface reads as null and Instance() makes another.
engine::Handle<PlacementHandler>& Cached() {
    static engine::Handle<PlacementHandler> handler;
    return handler;
}

}  // namespace

// The base and the widget's part types are registered first, since the registration below builds
// on them. Some field names differ from their members, such as "costOneIcon" for costOneImage, so
// renaming a member must leave its string alone.
void PlacementHandler::RegisterType() {
    static const bool registered = [] {
        BaseUiElement::RegisterType();
        TolvanButton::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<PlacementHandler>("Tolvan.PlacementHandler")
            .Base<BaseUiElement>()
            .Field("PlacementWidget", &PlacementHandler::PlacementWidget)
            .Field("costWidget", &PlacementHandler::costWidget)
            .Field("costOneIcon", &PlacementHandler::costOneImage)
            .Field("costOnePrice", &PlacementHandler::costOneText)
            .Field("costTwoIcon", &PlacementHandler::costTwoImage)
            .Field("costTwoPrice", &PlacementHandler::costTwoText)
            .Field("stashButton", &PlacementHandler::stashButton)
            .Field("cancelButton", &PlacementHandler::cancelButton)
            .Field("confirmButton", &PlacementHandler::confirmButton)
            .Field("changeVariantButton", &PlacementHandler::changeVariantButton);
        return true;
    }();
    (void)registered;
}

namespace {

bool ShipsWidget() {
    const std::shared_ptr<UiPrefabsGeneral> prefabs = UiManager::GetUiPrefabsGeneral();
    return prefabs != nullptr && prefabs->MiscElements != nullptr && !prefabs->MiscElements->PlacementHandler.empty();
}

}  // namespace

PlacementHandler* PlacementHandler::Existing() { return Cached().Get(); }

PlacementHandler& PlacementHandler::Instance() {
    if (PlacementHandler* handler = Cached().Get()) return *handler;
    UiManager* ui = Game::UI().Get();
    PlacementHandler* handler = nullptr;
    // The app's widget when it ships one (the window manager's holder; a template installed
    // for the type wins); a bare handler otherwise (it works the same, the buttons are then
    // only its methods).
    if (ui != nullptr && UiManager::HasElementTemplate<PlacementHandler>()) {
        handler = ui->GetUiElementInstance<PlacementHandler>();
    } else if (ui != nullptr && ShipsWidget()) {
        handler = ui->Catalogue().PlacementHandler.Instance();
    }
    if (handler == nullptr) {
        engine::GameObject* holder = engine::GameObject::Create("PlacementHandler", ui != nullptr ? ui->DynamicParent() : nullptr);
        handler = holder->AddComponent<PlacementHandler>();
    }
    Cached() = handler;
    return *handler;
}

// These three go through Instance() and so create a handler if there is none; Existing() is the
// way to ask without that.
bool PlacementHandler::IsPlacingOrMoving() { return Instance().objectContextId != -1; }
bool PlacementHandler::IsInMovementMode() { return Instance().isInMovementMode; }
bool PlacementHandler::IsInPlacementMode() {
    const PlacementHandler& handler = Instance();
    return !handler.isInMovementMode && handler.objectContextId != -1;
}

// With keepCurrencies, CurrenciesUi is named to ToggleHud as an exception; placing uses this when
// it hides the HUD, while leaving the mode shows everything without exceptions.
void PlacementHandler::ShowHud(bool shown, bool keepCurrencies) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    if (keepCurrencies) ui->ToggleHud(shown, {std::type_index(typeid(CurrenciesUi))});
    else ui->ToggleHud(shown);
}

// The context id means two things: an object id while moving, a desc id while placing. Only the
// second can be looked up in the design database, so a move takes the desc from the moved object.
// Null when nothing is in hand.
const BuildingDesc* PlacementHandler::ContextDesc() const {
    if (isInMovementMode) return objectBeingMoved != nullptr ? objectBeingMoved->TargetBuildingDesc() : nullptr;
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd == nullptr || objectContextId <= 0) return nullptr;
    return frontEnd->DesignDB().GetById<BuildingDesc>(objectContextId).get();
}

// Ignored while something is already being placed or moved, so the running placement keeps its
// callbacks. The stash callback is cleared because a building that is not placed yet cannot be
// stashed.
void PlacementHandler::BeginBuildingPlacement(const BuildingDesc& buildingDesc, int32_t variant,
                                              ConfirmCallback onPlacementConfirm, std::function<void()> onCancel) {
    isLongTapped = false;
    if (IsPlacingOrMoving()) return;
    PlacementHandler& handler = Instance();
    handler.onPlaceConfirm = std::move(onPlacementConfirm);
    handler.onCancel = std::move(onCancel);
    handler.onStash = nullptr;
    handler.ShowHud(false, true);
    handler.CreatePlacementGrids(buildingDesc.id);
    handler.SetupCost(buildingDesc);
    handler.isInMovementMode = false;
    handler.awaitingServer = false;
    handler.Open();
    // The id, and the helper created below, must both be set before the search for a free
    // position: it finds the desc through the id and returns early without a helper.
    handler.objectContextId = buildingDesc.id;
    handler.objectVariantId = variant;
    const BuildingVariant* chosen = buildingDesc.GetVariant(variant);
    // An unknown variant gives a footprint of 1 by 1 without a model.
    handler.placementHelper = std::make_unique<PlacementHelper>(
        buildingDesc.id, chosen != nullptr ? chosen->size : engine::Vector2Int(1, 1),
        chosen != nullptr ? &chosen->Model : nullptr, false);
    handler.UpdatePlacementToNearestFreePosition();
    handler.placementHelper->PickBuilding();
    handler.stashShown = false;
    handler.confirmShown = true;
    // With a single variant there is nothing to switch to.
    handler.changeVariantShown = buildingDesc.variants.size() > 1;
    engine::Debug::Log("[PlacementHandler] placing " + buildingDesc.name + " at tile " +
                       std::to_string(handler.placementHelper->TilePosition.x) + "," +
                       std::to_string(handler.placementHelper->TilePosition.y));
    if (handler.OnPlacementHandlerOpen) handler.OnPlacementHandlerOpen();
}

// Pans the camera near the screen edge first, then projects the point to the ground. When it hits
// no ground, the preview stays where it was.
void PlacementHandler::UpdatePlacementFromScreenPosition(const engine::Vector2& screenPosition) {
    HandleScreenEdgeCameraPan(screenPosition);
    const LevelController* level = Game::LevelController().Get();
    if (level == nullptr) return;
    const std::optional<engine::Vector2> ground = LevelController::ScreenPosToZeroLevelPos(level->CamMain.Get(), screenPosition);
    if (ground) UpdatePlacementPosition(*ground);
}

void PlacementHandler::UpdatePlacementFromGroundPosition(const engine::Vector2& groundPosition) {
    UpdatePlacementPosition(groundPosition);
}

void PlacementHandler::UpdatePlacementPosition(const engine::Vector2& position) {
    if (!placementHelper) return;
    const engine::Vector2Int size = placementHelper->Size;
    // The pointer holds the middle of the footprint, while the helper wants the lower corner, so
    // half the size is taken off in whole tiles. With the pointer on tile (10, 10), a 3 by 2
    // building starts at (9, 9) and covers x 9 to 11 and y 9 to 10.
    const engine::Vector2Int tile =
        PlacementHelper::GetTilePosition({position.x, 0.0f, position.y}) - engine::Vector2Int(size.x / 2, size.y / 2);
    placementHelper->UpdatePosition(tile);
    // A move carries the real object along as well, which is why ExitPlacementMode has to put it
    // back when the move is given up.
    if (isInMovementMode && objectBeingMoved != nullptr) objectBeingMoved->SetTilePosition(tile);
}

// Lays a hidden square grid around the ground point the camera looks at and searches it for a
// place where the variant fits. Without a level or a ground point the search is centred on the
// world origin.
void PlacementHandler::UpdatePlacementToNearestFreePosition() {
    const BuildingDesc* desc = ContextDesc();
    if (desc == nullptr || !placementHelper) return;
    const BuildingVariant* variant = desc->GetVariant(objectVariantId);
    const engine::Vector2Int v = variant != nullptr ? variant->size : placementHelper->Size;
    const LevelController* level = Game::LevelController().Get();
    const std::optional<engine::Vector2> lookAt = level != nullptr ? level->CameraLookAtPointOnGround() : std::nullopt;
    const engine::Vector2 ground = lookAt.value_or(engine::Vector2(0.0f, 0.0f));
    const engine::Vector2Int g = PlacementHelper::GetTilePosition({ground.x, 0.0f, ground.y});
    // The previous search grid is removed at once, before its replacement is made.
    if (screenSpacePlacementHelper) screenSpacePlacementHelper->DestroyImmediate();
    screenSpacePlacementHelper = std::make_unique<PlacementHelper>(engine::Vector2Int(SearchGridSize, SearchGridSize));
    const engine::Vector2Int corner = g - engine::Vector2Int(SearchGridSize / 2, SearchGridSize / 2);
    screenSpacePlacementHelper->UpdatePosition(corner);
    screenSpacePlacementHelper->SetVisibility(false);
    // The fallback if nothing is free: centred on the point looked at, even on taken tiles.
    // ConfirmPlacement refuses it there until the player drags the preview to a free spot.
    engine::Vector2Int tile = g - engine::Vector2Int(v.x / 2, v.y / 2);
    engine::Vector2Int spot;
    if (screenSpacePlacementHelper->TryFindFreePosition(v, spot)) {
        engine::Vector2Int neighbour;
        // A spot beside a building of the same desc is preferred to the first free one, so that
        // repeated placements line up.
        if (screenSpacePlacementHelper->TryFindNeighboringPosition(desc->id, v, neighbour)) spot = neighbour;
        // Spots count from the grid's corner, not from the world. If SearchGridSize were 20 and
        // the centre (50, 50), the corner would be (40, 40), and spot (3, 4) would become tile
        // (43, 44).
        tile = spot + corner;
    }
    placementHelper->UpdatePosition(tile);
}

// Does nothing without a preview, and a spot that is not free only brings a notice, so the player
// can go on dragging. A move ends after one confirmation; placing goes on for further copies until
// the building's limit is reached.
void PlacementHandler::ConfirmPlacement() {
    if (!placementHelper) return;
    if (!placementHelper->IsFree) {
        engine::UiPresenter::Notice("placement: the building does not fit at tile " +
                                    std::to_string(placementHelper->TilePosition.x) + "," +
                                    std::to_string(placementHelper->TilePosition.y) + "; the red tiles are taken");
        return;
    }
    if (isInMovementMode) {
        const BuildingDesc* desc = ContextDesc();
        const BuildingVariant* variant = desc != nullptr ? desc->GetVariant(objectVariantId) : nullptr;
        IMovableObject* moved = objectBeingMoved;
        if (variant != nullptr && moved != nullptr && moved->TargetView() != nullptr && onPlaceConfirm) {
            // The callback needs the object id and the tile, so it runs before
            // EndBuildingPlacement resets the id and drops the helper.
            onPlaceConfirm({objectContextId, objectVariantId, placementHelper->TilePosition, variant->size});
            EndBuildingPlacement();
        }
        objectBeingMoved = nullptr;
    } else {
        const BuildingDesc* desc = ContextDesc();
        if (desc == nullptr) return;
        // One placement at a time: the count of owned buildings and the free tiles are only up to
        // date once the server has answered the last one.
        if (IsAwaitingServer()) {
            engine::Debug::Log("[PlacementHandler] the last placement of " + desc->name +
                               " is not answered yet; this one waits");
            return;
        }
        const BuildingVariant* variant = desc->GetVariant(objectVariantId);
        const engine::Vector2Int size = variant != nullptr ? variant->size : placementHelper->Size;
        const int32_t owned = Game::BuildingStatistics().GetBuildingCount(desc->id);
        const int32_t limit = desc->GetLimit();
        const PlacementConfirmData data{objectContextId, objectVariantId, placementHelper->TilePosition, size};
        const auto confirm = [this, &data] {
            // Set before the callback runs, so that an answer arriving during the call can still
            // clear it.
            awaitingServer = true;
            awaitingSince = engine::Time::realtimeSinceStartup();
            engine::UiPresenter::Notice("placement: the building goes to tile " + std::to_string(data.tilePosition.x) +
                                        "," + std::to_string(data.tilePosition.y));
            if (onPlaceConfirm) onPlaceConfirm(data);
        };
        // A limit of -1 means no limit. With a limit of 3, owning 0 or 1 confirms and stays in the
        // mode for the next copy, owning 2 confirms the last one and leaves, and owning 3 or more
        // only logs.
        if (limit == -1 || owned < limit - 1) {
            confirm();
            SetupCost(*desc);
        } else if (owned == limit - 1) {
            confirm();
            ExitPlacementMode();
        } else {
            engine::Debug::Log("[PlacementHandler] " + desc->name + " is at its limit of " + std::to_string(limit));
        }
    }
    // A move begun by a long press leaves the mode here. A confirmed move has already cleared the
    // original position, so leaving does not carry the building back. The early returns above skip
    // this, so a refused spot keeps the move going.
    if (isLongTapped) ExitPlacementMode();
}

// Resets the preview and the context only. The movement flag, the moved object and the callbacks
// stay, since callers still need them afterwards; calling it twice does no harm.
void PlacementHandler::EndBuildingPlacement() {
    if (placementHelper) placementHelper->Destroy();
    placementHelper.reset();
    if (screenSpacePlacementHelper) screenSpacePlacementHelper->Destroy();
    screenSpacePlacementHelper.reset();
    objectContextId = -1;
    originalObjectPosition.reset();
    originalObjectVariantId = -1;
    stashShown = changeVariantShown = confirmShown = false;
}

// Leaves either mode, whether given up or finished. The cancel callback therefore also runs after
// a confirmation or a stash, and has to cope with a move that is already over.
void PlacementHandler::ExitPlacementMode() {
    const bool wasMoving = isInMovementMode;
    isInMovementMode = false;
    DestroyPlacementGrids();
    // Must come before EndBuildingPlacement, which forgets the original position. That position is
    // the middle of the footprint: if it lies on tile (10, 10), a 3 by 3 variant goes back to
    // lower corner (9, 9).
    if (originalObjectPosition && objectBeingMoved != nullptr) {
        const BuildingDesc* desc = objectBeingMoved->TargetBuildingDesc();
        const BuildingVariant* variant = desc != nullptr ? desc->GetVariant(originalObjectVariantId) : nullptr;
        const engine::Vector2Int size = variant != nullptr ? variant->size : engine::Vector2Int(1, 1);
        objectBeingMoved->SetTilePosition(PlacementHelper::GetTilePosition(*originalObjectPosition) -
                                          engine::Vector2Int(size.x / 2, size.y / 2));
    }
    EndBuildingPlacement();
    if (onCancel) onCancel();
    ResetCameraPan();
    RestoreObstacles();
    objectBeingMoved = nullptr;
    awaitingServer = false;
    ShowHud(true, false);
    Close();
    if (wasMoving) engine::Debug::Log("[PlacementHandler] move mode left");
}

// Ending first clears the original position, so the exit below does not set a stashed building
// back on its old tile.
void PlacementHandler::OnStashClicked() {
    EndBuildingPlacement();
    if (!onStash) return;
    onStash();
    ExitPlacementMode();
}

void PlacementHandler::Open() {
    BaseUiElement::Open();
    IsShown = true;
    SyncWidget();
}

void PlacementHandler::Close() {
    BaseUiElement::Close();
    IsShown = false;
}

void PlacementHandler::OnSubscribe() {
    BaseUiElement::OnSubscribe();
    Game::EventBus().Listen<TolvanEvent::BuildingPlacedResponse>(this, &PlacementHandler::OnBuildingPlacedResponse);
    Game::EventBus().Listen<TolvanEvent::OnBuildingCountUpdated>(this, &PlacementHandler::OnBuildingCountUpdated);
}

// Mirrors OnSubscribe: each Listen needs its Unlisten here, or the bus would go on calling a
// handler that is no longer subscribed.
void PlacementHandler::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::OnBuildingCountUpdated>(this, &PlacementHandler::OnBuildingCountUpdated);
    Game::EventBus().Unlisten<TolvanEvent::BuildingPlacedResponse>(this, &PlacementHandler::OnBuildingPlacedResponse);
    BaseUiElement::OnUnsubscribe();
}

// An answer that never comes blocks further placements only for ServerAnswerTimeout, measured in
// real time so that a changed time scale does not stretch it.
bool PlacementHandler::IsAwaitingServer() const {
    return awaitingServer && engine::Time::realtimeSinceStartup() - awaitingSince < ServerAnswerTimeout;
}

// After a placement the preview moves on to the next free spot, off the tiles just built on. A
// move is left alone, as the jump would pull the building out of the player's hand.
void PlacementHandler::OnBuildingPlacedResponse() {
    awaitingServer = false;
    if (IsShown && !isInMovementMode) UpdatePlacementToNearestFreePosition();
}

// Destroyed while shown, the handler clears its grids and preview but drops the cancel callback
// without running it, and leaves the HUD and camera alone. The base class comes last, once this
// class has let go of its own state.
void PlacementHandler::OnDestroy() {
    if (IsShown) {
        isInMovementMode = false;
        DestroyPlacementGrids();
        EndBuildingPlacement();
        objectBeingMoved = nullptr;
        onCancel = nullptr;
        IsShown = false;
    }
    BaseUiElement::OnDestroy();
}

}  // namespace tolvan
