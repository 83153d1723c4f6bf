/*
 * Carries a placed building through a move: EnterMovementMode remembers the object and gives the
 * placement handler three callbacks, for confirming, stashing and cancelling. The callback that
 * the handler runs later ends the move here: it sends the request or shows the building again,
 * resets the drag state and clears objectBeingMoved. That field is the shared state, and null
 * means that no move is running, so a callback arriving after the move has ended does nothing.
 */
#include "buildings/placement/BuildingMover.h"

#include <memory>

#include "buildings/IMovableObject.h"
#include "buildings/placement/PlacementHandler.h"
#include "buildings/records/BuildingDesc.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UiPresenter.h"
#include "protocol/MoveBuildingRequestModule.h"
#include "protocol/StashBuildingRequestModule.h"
#include "render/world/Draggable3D.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "world/navigation/PlacementHelper.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewRegistry.h"
#include "world/visual/UiPrefabContainers.h"
#include "world/visual/UiPrefabsGeneral.h"

namespace tolvan {

namespace {

// Held as a handle and not as a plain pointer: Get() gives null once the component is gone, and
// Instance() then makes a new mover.
engine::Handle<BuildingMover>& Cached() {
    static engine::Handle<BuildingMover> mover;
    return mover;
}

// Tests each link of the chain, so an unloaded database, a missing group and an empty prefab
// reference all lead Instance() to the bare component.
bool ShipsMover() {
    const std::shared_ptr<UiPrefabsGeneral> prefabs = UiManager::GetUiPrefabsGeneral();
    return prefabs != nullptr && prefabs->MiscElements != nullptr && !prefabs->MiscElements->BuildingMover.empty();
}

}  // namespace

void BuildingMover::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<BuildingMover>("Tolvan.BuildingMover");
        return true;
    }();
    (void)registered;
}

BuildingMover* BuildingMover::Existing() { return Cached().Get(); }

// Tries the cached mover, then the catalogue's holder, then a new object. Without a window manager
// the new object gets no parent. Whichever is found is cached, so later calls return the same one
// while it lives.
BuildingMover& BuildingMover::Instance() {
    if (BuildingMover* mover = Cached().Get()) return *mover;
    UiManager* ui = Game::UI().Get();
    BuildingMover* mover = ui != nullptr && ShipsMover() ? ui->Catalogue().BuildingMover.Instance() : nullptr;
    if (mover == nullptr) {
        engine::GameObject* holder =
            engine::GameObject::Create("BuildingMover", ui != nullptr ? ui->DynamicParent() : nullptr);
        mover = holder->AddComponent<BuildingMover>();
    }
    Cached() = mover;
    return *mover;
}

void BuildingMover::EnterMovementMode(IMovableObject* objectTobeMoved) {
    if (objectTobeMoved == nullptr || objectTobeMoved->TargetView() == nullptr) {
        engine::Debug::LogWarning("[BuildingMover] no building to move: hold a building on the farm to move it");
        return;
    }
    objectBeingMoved = objectTobeMoved;
    // The mover may go with the interface while the placement handler still holds the move.
    const engine::Handle<BuildingMover> self(this);
    PlacementHandler::BeginBuildingMovement(
        *objectTobeMoved,
        [self](const PlacementConfirmData& data) {
            if (BuildingMover* mover = self.Get()) mover->OnConfirmPlacement(data);
        },
        [self] {
            if (BuildingMover* mover = self.Get()) mover->OnStash();
        },
        [self] {
            if (BuildingMover* mover = self.Get()) mover->OnCancel();
        });
    // The original is hidden only if the handler now holds this same object; a move that was not
    // taken up leaves the building visible.
    if (PlacementHandler::objectBeingMoved == objectTobeMoved) objectTobeMoved->ToggleVisibility(false);
}

void BuildingMover::OnConfirmPlacement(const PlacementConfirmData& data) {
    IMovableObject* moved = objectBeingMoved;
    // The building may have gone while its preview was held: then nothing is sent.
    if (moved == nullptr || !ObjViewRegistry::Instance().GetView(data.objectContextId)) {
        objectBeingMoved = nullptr;
        return;
    }
    // A missing desc is reported as id 0. The escape event goes out for the target rectangle
    // before the building is set on it.
    const BuildingDesc* desc = moved->TargetBuildingDesc();
    PlacementHelper::SendEveryoneEscapeFromAreaEvent(desc != nullptr ? desc->id : 0, data.tilePosition, data.tileSize);
    moved->SetTilePosition(data.tilePosition);
    engine::UiPresenter::Notice("placement: the building moves to tile " + std::to_string(data.tilePosition.x) + "," +
                                std::to_string(data.tilePosition.y));
    if (!ModuleSender::SendToServer(protocol::MoveBuildingRequestModule(
            data.objectContextId, protocol::Vector2IntModule(data.tilePosition.x, data.tilePosition.y),
            data.buildingVariant)))
        engine::Debug::LogError("[BuildingMover] the move of " + std::to_string(data.objectContextId) +
                                " could not be sent: no connection");
    PlacementHandler::Instance().HandlePrediction();
    // Has to come before the field is cleared, because ResetDraggable finds the view through
    // objectBeingMoved.
    ResetDraggable();
    objectBeingMoved = nullptr;
}

void BuildingMover::OnStash() {
    IMovableObject* moved = objectBeingMoved;
    if (moved == nullptr || moved->TargetView() == nullptr) return;
    engine::UiPresenter::Notice("placement: the building goes to the stash");
    if (!ModuleSender::SendToServer(protocol::StashBuildingRequestModule(moved->TargetView()->ObjectId)))
        engine::Debug::LogError("[BuildingMover] the stash request could not be sent: no connection");
    ResetDraggable();
    // OnStashClicked leaves placement mode right after its stash callback, and leaving runs the
    // cancel callback too. With the field null by then, OnCancel returns at once and does not show
    // the stashed building again.
    objectBeingMoved = nullptr;
}

// Also reached after a confirmed or stashed move, when the handler leaves its mode; the null check
// makes those calls harmless.
void BuildingMover::OnCancel() {
    if (objectBeingMoved == nullptr) return;
    objectBeingMoved->ToggleVisibility(true);
    ResetDraggable();
    objectBeingMoved = nullptr;
}

// Does nothing when no move is running, the view has gone or the view's object has no Draggable3D.
void BuildingMover::ResetDraggable() {
    ObjView* view = objectBeingMoved != nullptr ? objectBeingMoved->TargetView() : nullptr;
    if (view == nullptr) return;
    if (auto* drag = view->gameObject()->GetComponent<Draggable3D>()) drag->ResetState();
}

}  // namespace tolvan
