/*
 * Shows one resource of an upgrade and lets the player pay it from stock or with gems. Setup
 * stores the building, the cost and the paid mark, and UpdateState redraws everything from them
 * and the player's current stock. Both buttons end in SendMessage, the gem one after a
 * confirmation popup. A payment does not change the row itself: the paid mark moves only when an
 * upgrade answer arrives through the event bus, or on the next Setup.
 */
#include "buildings/ui/BuildingUpgradeElementUi.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "buildings/ui/BuildingUpgradeUi.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "quests/QuickHelp.h"
#include "core/events/EventBus.h"
#include "economy/Wallet.h"
#include "economy/records/Price.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/BuildingPayUpgradeRequestModule.h"
#include "protocol/BuildingUpgradeResponseModule.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "world/design/DesignDB.h"
#include "world/desc/IconDesc.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

void BuildingUpgradeElementUi::RegisterType() {
    static const bool registered = [] {
        BaseUiElement::RegisterType();
        engine::TypeRegistry::Register<BuildingUpgradeElementUi>("Tolvan.BuildingUpgradeElementUi")
            .Base<BaseUiElement>()
            .Field("useItemsButton", &BuildingUpgradeElementUi::useItemsButton)
            .Field("useGemsButton", &BuildingUpgradeElementUi::useGemsButton)
            .Field("iconText", &BuildingUpgradeElementUi::iconText)
            .Field("iconButton", &BuildingUpgradeElementUi::iconButton)
            .Field("helperButton", &BuildingUpgradeElementUi::helperButton)
            .Field("amountText", &BuildingUpgradeElementUi::amountText)
            .Field("checkmark", &BuildingUpgradeElementUi::checkmark);
        return true;
    }();
    (void)registered;
}

void BuildingUpgradeElementUi::OnCreate() {
    BaseUiElement::OnCreate();
    const engine::Handle<BuildingUpgradeElementUi> self(this);
    // Wraps a member function as a button callback that looks the row up when pressed, so a press
    // after the row is destroyed does nothing.
    auto on = [self](void (BuildingUpgradeElementUi::*action)()) {
        return [self, action] {
            if (BuildingUpgradeElementUi* row = self.Get()) (row->*action)();
        };
    };
    if (useItemsButton) {
        if (useItemsButton->TextComponent) useItemsButton->TextComponent->SetLocalizedText("buildingupgrade.usebutton");
        useItemsButton->AddListener(on(&BuildingUpgradeElementUi::SendMessage));
    }
    if (useGemsButton && useGemsButton->Button)
        useGemsButton->Button->AddListener(on(&BuildingUpgradeElementUi::AskForSubstitution));
    if (iconButton) iconButton->AddListener(on(&BuildingUpgradeElementUi::ShowWhereToGet));
    if (helperButton) helperButton->AddListener(on(&BuildingUpgradeElementUi::ShowWhereToGet));
}

void BuildingUpgradeElementUi::OnSubscribe() {
    Game::EventBus().Listen<TolvanEvent::StorageDataChanged>(this, &BuildingUpgradeElementUi::OnStorageDataChanged);
    Game::EventBus().Listen<TolvanEvent::OnBuildingUpgrade>(this, &BuildingUpgradeElementUi::OnBuildingUpgrade);
}

// Must mirror OnSubscribe event for event, or the bus would keep calling a row that has
// unsubscribed.
void BuildingUpgradeElementUi::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::StorageDataChanged>(this, &BuildingUpgradeElementUi::OnStorageDataChanged);
    Game::EventBus().Unlisten<TolvanEvent::OnBuildingUpgrade>(this, &BuildingUpgradeElementUi::OnBuildingUpgrade);
}

// Can be called again on the same row when the window turns to another building. Passing null to
// UpdateState keeps the paid mark given here.
void BuildingUpgradeElementUi::Setup(int32_t objId_, const DescAmount& descAmount_, bool isDone_) {
    objId = objId_;
    descAmount = descAmount_;
    isDone = isDone_;
    UpdateState(nullptr);
}

// Null data means that only the stock may have changed, so the paid mark stays as it is. The rest
// is redrawn in either case.
void BuildingUpgradeElementUi::UpdateState(const protocol::BuildingUpgradeResponseModule* data) {
    // Another building's answer says nothing of this row's resource.
    if (data != nullptr && data->objId == objId) {
        const auto& paid = data->upgradeResourcesPaid;
        // The answer lists the desc ids already paid, and the mark is overwritten both ways: an id
        // absent from the list makes the row unpaid again.
        isDone = std::find(paid.begin(), paid.end(), descAmount.descId) != paid.end();
    }
    const bool affordable = Game::CanAfford(descAmount);
    // At most one of the two pay buttons shows. For a cost of 5, owning 7 shows the use button and
    // owning 3 the gem button; once paid, both give way to the check mark.
    if (useItemsButton) useItemsButton->gameObject()->SetActive(affordable && !isDone);
    if (useGemsButton) useGemsButton->gameObject()->SetActive(!affordable && !isDone);
    if (checkmark) checkmark->SetActive(isDone);
    if (helperButton) helperButton->gameObject()->SetActive(!isDone);
    if (!affordable) {
        const Price missing = Game::SubtractAffordedPrice(Price::CreatePrice(descAmount.descId, descAmount.amount));
        // Kept in a field because AskForSubstitution shows the same number in its popup. It is
        // refreshed only while the stock falls short, which is also the only time the gem button
        // can be visible.
        replacementCost = Wallet::GetValueInHardCurrency(missing);
        if (useGemsButton) useGemsButton->SetValue(std::to_string(replacementCost));
    }
    DesignDB* db = GetDesignDb();
    const auto desc = db != nullptr ? db->GetById<IconDesc>(descAmount.descId) : nullptr;
    if (iconText && desc) iconText->SetIcon(desc->Icon);
    // A paid row shows the full amount whatever is left in stock: with a cost of 5 and nothing
    // owned it reads 5/5. Unpaid rows show the real stock, which may exceed the cost, as in 7/5.
    const int32_t shown = isDone ? descAmount.amount : Game::GetOwnedAmount(descAmount.descId);
    if (iconText) iconText->SetText(fmt::format("{0}/{1}", shown, descAmount.amount));
    // A paid row takes the affordable colour directly, since judging it by the remaining stock
    // could colour it as unaffordable.
    if (isDone) {
        if (VisualDB* visual = GetVisualDb(); visual != nullptr && amountText)
            amountText->SetColor(visual->UiColorDefinitions.ConfirmPurchase.AffordableCurrency);
    } else if (iconText) {
        iconText->SetTextColorIfAffordable(descAmount);
    }
}

// The request names the building and the resource but neither an amount nor a means of payment, so
// paying from stock and paying with gems send the same message. A failed send is only logged, and
// the row stays as it was.
void BuildingUpgradeElementUi::SendMessage() {
    if (!ModuleSender::SendToServer(protocol::BuildingPayUpgradeRequestModule(objId, descAmount.descId)))
        engine::Debug::LogWarningFormat("BuildingUpgradeElementUi: no connection to pay desc {} for building {}",
                                        descAmount.descId, objId);
}

// Offers gems for the missing part only. The gem price is the one UpdateState last put on the
// button, so the popup repeats the number the player pressed.
void BuildingUpgradeElementUi::AskForSubstitution() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    const Price missing = Game::SubtractAffordedPrice(Price::CreatePrice(descAmount.descId, descAmount.amount));
    const engine::Handle<BuildingUpgradeElementUi> self(this);
    ui->OpenElement<ConfirmPurchaseSubstitutionPopup>([&](ConfirmPurchaseSubstitutionPopup& popup) {
        popup.Setup(
            missing, replacementCost, BuildingUpgradeUi::SubstitutionHeaderKey, BuildingUpgradeUi::SubstitutionMessageKey,
            BuildingUpgradeUi::SubstitutionCancelKey,
            [self] {
                // The player may answer long after the row is gone, hence the handle.
                if (BuildingUpgradeElementUi* row = self.Get()) row->SendMessage();
            },
            nullptr, true);
    });
}

// The surrounding window is closed before the help starts; a row outside such a window goes
// straight to the help.
void BuildingUpgradeElementUi::ShowWhereToGet() {
    if (auto* window = GetComponentInParent<BuildingUpgradeUi>(true)) window->Close();
    QuickHelp::ShowWhereToGet(descAmount.descId);
}

}  // namespace tolvan
