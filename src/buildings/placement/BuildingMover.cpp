#include "buildings/placement/BuildingMover.h"

#include "buildings/IMovableObject.h"
#include "buildings/placement/PlacementHandler.h"
#include "buildings/records/BuildingDesc.h"
#include "core/ModuleSender.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiPresenter.h"
#include "protocol/MoveBuildingRequestModule.h"
#include "protocol/StashBuildingRequestModule.h"
#include "render/world/Draggable3D.h"
#include "world/navigation/PlacementHelper.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {

BuildingMover& BuildingMover::Instance() {
    static BuildingMover mover;
    return mover;
}

void BuildingMover::EnterMovementMode(IMovableObject* objectTobeMoved) {
    if (objectTobeMoved == nullptr || objectTobeMoved->TargetView() == nullptr) {
        engine::Debug::LogWarning("[BuildingMover] no building to move: hold a building on the farm to move it");
        return;
    }
    objectBeingMoved = objectTobeMoved;
    PlacementHandler::BeginBuildingMovement(
        *objectTobeMoved, [this](const PlacementConfirmData& data) { OnConfirmPlacement(data); }, [this] { OnStash(); },
        [this] { OnCancel(); });
    if (PlacementHandler::objectBeingMoved == objectTobeMoved) objectTobeMoved->ToggleVisibility(false);
}

void BuildingMover::OnConfirmPlacement(const PlacementConfirmData& data) {
    IMovableObject* moved = objectBeingMoved;
    // The building may have gone while its preview was held: then nothing is sent.
    if (moved == nullptr || !ObjViewRegistry::Instance().GetView(data.objectContextId)) {
        objectBeingMoved = nullptr;
        return;
    }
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
    objectBeingMoved = nullptr;
}

void BuildingMover::OnCancel() {
    if (objectBeingMoved == nullptr) return;
    objectBeingMoved->ToggleVisibility(true);
    ResetDraggable();
    objectBeingMoved = nullptr;
}

void BuildingMover::ResetDraggable() {
    ObjView* view = objectBeingMoved != nullptr ? objectBeingMoved->TargetView() : nullptr;
    if (view == nullptr) return;
    if (auto* drag = view->gameObject()->GetComponent<Draggable3D>()) drag->ResetState();
}

}  // namespace tolvan
