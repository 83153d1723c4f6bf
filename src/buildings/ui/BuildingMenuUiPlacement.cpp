// What the build menu does with a chosen building: starts its placement, and pays for and
// requests every copy confirmed on the grid.

#include "buildings/ui/BuildingMenuUi.h"

#include <string>

#include "buildings/BuildingRequestLog.h"
#include "buildings/BuildingStash.h"
#include "buildings/placement/PlacementHandler.h"
#include "buildings/records/BuildingDesc.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "economy/Wallet.h"
#include "engine/app/Log.h"
#include "protocol/PlaceBuildingRequestModule.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/navigation/PlacementHelper.h"

namespace tolvan {

// Returns false, with an error logged, when the building has no usable first variant; the
// emptiness test must come first because front() on an empty vector is undefined. The confirm
// callback is a static function, so it does not depend on this menu staying alive.
bool BuildingMenuUi::BeginPlacement(const BuildingDesc& buildingDesc) {
    if (buildingDesc.variants.empty() || buildingDesc.variants.front().variant < 0) {
        engine::Debug::LogError("BuildingMenuUi: " + buildingDesc.name + " has no variant to place");
        return false;
    }
    PlacementHandler::BeginBuildingPlacement(buildingDesc, buildingDesc.variants.front().variant, &OnPlacementConfirmed,
                                             nullptr);
    return true;
}

// Only the id arrives with the confirmation, so the building is looked up again. A missing front
// end and an unknown id both end in the same logged refusal.
void BuildingMenuUi::OnPlacementConfirmed(const PlacementConfirmData& data) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    const std::shared_ptr<BuildingDesc> desc =
        frontEnd != nullptr ? frontEnd->DesignDB().GetById<BuildingDesc>(data.objectContextId) : nullptr;
    if (desc == nullptr) {
        engine::Debug::LogError("BuildingMenuUi: no building desc " + std::to_string(data.objectContextId) + " to place");
        return;
    }
    const ScalingBuildingProps* props = desc->GetProps();
    // A building without props is charged a default-constructed price.
    const Price price = props != nullptr ? props->buildPrice : Price();
    const bool inStash = Game::BuildingStash().GetAmount(desc->id) > 0;
    // A stashed copy comes before the wallet: while one is left, the price is not asked for, even
    // if the player could not afford it.
    if (inStash || Game::CanAfford(price)) {
        if (inStash) Game::BuildingStash().RemoveOne(desc->id);
        SendPlaceRequest(data, false);
        return;
    }
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // Only the part of the price the player cannot cover is offered for gems.
    const Price missing = Game::SubtractAffordedPrice(price);
    const int32_t gems = Wallet::GetValueInHardCurrency(missing);
    // The popup's answer comes after this method has returned, so the confirm callback keeps its
    // own copy of the placement data. It is the only path that sends the request with substitution
    // on.
    ui->OpenElement<ConfirmPurchaseSubstitutionPopup>([&](ConfirmPurchaseSubstitutionPopup& popup) {
        popup.Setup(missing, gems, "popup.confirmpurchasesubstitution.buildingplacement.header",
                    "popup.confirmpurchasesubstitution.buildingplacement.message",
                    "popup.confirmpurchasesubstitution.buildingplacement.cancel",
                    [data] { SendPlaceRequest(data, true); }, nullptr, true);
    });
}

// Sends one placement. If sending fails it stops after the log line, so nobody is told to leave
// the area and no request is recorded for a building the server never heard of.
void BuildingMenuUi::SendPlaceRequest(const PlacementConfirmData& data, bool substituteWithRc) {
    if (!ModuleSender::SendToServer(protocol::PlaceBuildingRequestModule(
            data.objectContextId, substituteWithRc, protocol::Vector2IntModule(data.tilePosition.x, data.tilePosition.y),
            data.buildingVariant))) {
        engine::Debug::LogError("BuildingMenuUi: the placement of " + std::to_string(data.objectContextId) +
                                " could not be sent: no connection");
        return;
    }
    PlacementHelper::SendEveryoneEscapeFromAreaEvent(data.objectContextId, data.tilePosition, data.tileSize);
    BuildingRequestLog::Instance().RecordRequest(BuildingRequestType::InstantBuilt, data.objectContextId);
}

}  // namespace tolvan
