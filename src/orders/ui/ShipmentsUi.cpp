#include "orders/ui/ShipmentsUi.h"

#include <algorithm>
#include <string>
#include <typeindex>

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "economy/Wallet.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "orders/Orderboards.h"
#include "orders/OrdersHelper.h"
#include "orders/records/OrderboardDesc.h"
#include "orders/ui/ShipmentSlot.h"
#include "protocol/OrderboardDeliverSlotRequestModule.h"
#include "protocol/OrderboardOpenedRequestModule.h"
#include "protocol/OrderboardSubstituteSlotRequestModule.h"
#include "quests/DescProgression.h"
#include "quests/records/QuestDesc.h"
#include "ui/hud/CurrenciesUi.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

void ShipmentsUi::RegisterType() {
    static const bool registered = [] {
        UiBuildingWindow::RegisterType();
        PopupHeader::RegisterType();
        ShipmentSlot::RegisterType();
        engine::TypeRegistry::Register<ShipmentsUi>("Tolvan.ShipmentsUi")
            .Base<UiBuildingWindow>()
            .Field("header", &ShipmentsUi::header)
            .Field("shipmentsTimer", &ShipmentsUi::shipmentsTimer)
            .Field("orderboardSlotsParent", &ShipmentsUi::orderboardSlotsParent)
            .FieldWith("shipmentSlotTemplate",
                       [](ShipmentsUi& target, const nlohmann::json& json, engine::ReadContext& context) {
                           TemplateAsset::ReadField(target.shipmentSlotTemplate, json, context);
                       });
        return true;
    }();
    (void)registered;
}

std::shared_ptr<OrderboardDesc> ShipmentsUi::Desc() const { return Orderboards::GetOrderboardDesc(DescId); }

void ShipmentsUi::OnCreate() {
    UiBuildingWindow::OnCreate();
    const engine::Handle<ShipmentsUi> self(this);
    if (header && header->CloseButton) header->CloseButton->AddListener([self] {
        if (ShipmentsUi* window = self.Get()) window->Close();
    });
}

void ShipmentsUi::OnSubscribe() {
    UiBuildingWindow::OnSubscribe();
    const engine::Handle<ShipmentsUi> self(this);
    storageChanged = EventSubscription::Listen<TolvanEvent::StorageDataChanged>(Game::EventBus(), [self] {
        if (ShipmentsUi* window = self.Get()) window->RefreshState();
    });
    boardChanged = EventSubscription::Listen<TolvanEvent::OnOrderboardDataChanged>(Game::EventBus(), [self](int32_t id) {
        if (ShipmentsUi* window = self.Get()) window->HandleDataChanged(id);
    });
}

void ShipmentsUi::OnUnsubscribe() {
    storageChanged.Reset();
    boardChanged.Reset();
    UiBuildingWindow::OnUnsubscribe();
}

void ShipmentsUi::SetOrderboardData(const protocol::OrderboardModule& moduleData) {
    DescId = moduleData.descId;
    data = moduleData;
    slots = OrdersHelper::UnpackSlotsFromServer(moduleData.orders);
}

void ShipmentsUi::Open() {
    const auto desc = Desc();
    if (desc != nullptr && header && header->HeaderText) header->HeaderText->SetLocalizedText(desc->locaName);
    if (const protocol::OrderboardModule* latest = Game::Orderboards().GetOrderboardData(DescId))
        SetOrderboardData(*latest);
    Game::EventBus().Post<TolvanEvent::OrderboardBuildingViewOpened>(DescId);
    if (desc != nullptr && desc->resetInterval > 0) ModuleSender::SendToServer(protocol::OrderboardOpenedRequestModule(DescId));
    UiBuildingWindow::Open();
    if (UiManager* ui = Game::UI().Get()) ui->ToggleHud(false, {std::type_index(typeid(CurrenciesUi))});
    RefreshState();
    Game::DescProgression().MarkAsSeen(DescId);
    if (desc != nullptr)
        Game::EventBus().Post<TolvanEvent::MenuButtonPressed>(
            std::string(desc->uiType == OrderboardUITypes::FishShipment ? "FishShipment" : "Shipment"));
}

void ShipmentsUi::Close() {
    UiBuildingWindow::Close();
    pendingRewardShipmentSlot = {};
    if (UiManager* ui = Game::UI().Get()) ui->ToggleHud(true, {std::type_index(typeid(CurrenciesUi))});
}

void ShipmentsUi::RefreshState() {
    const auto desc = Desc();
    if (desc == nullptr || !data) return;
    const bool allFinished =
        !slots.empty() && std::all_of(slots.begin(), slots.end(), [](const auto& slot) { return slot.Finished; });
    if (IsShown && allFinished) Close();
    const int32_t maxSlots = desc->MaxSlots();
    UpdateShipmentSlotsLength(maxSlots);
    for (int32_t i = 0; i < maxSlots && static_cast<std::size_t>(i) < slots.size(); ++i) {
        ShipmentSlot* slot = shipmentSlots[static_cast<std::size_t>(i)].Get();
        if (slot == nullptr) {
            slot = CreateSlot(i);
            shipmentSlots[static_cast<std::size_t>(i)] = engine::Handle<ShipmentSlot>(slot);
        }
        if (slot == nullptr) continue;
        const OrderboardBuildingSlotEntry& entry = slots[static_cast<std::size_t>(i)];
        slot->SetQuestDetailsFrom(entry.QuestDescId);
        slot->SetState(entry.Finished                                        ? ShipmentState::Shipped
                       : OrdersHelper::OrderConditionsMet(slot->QuestDesc().get()) ? ShipmentState::Shippable
                                                                                  : ShipmentState::NotShippable);
        slot->UpdateInfo();
    }
}

void ShipmentsUi::UpdateShipmentSlotsLength(int32_t maxSlots) {
    const auto wanted = static_cast<std::size_t>(std::max(maxSlots, 0));
    for (std::size_t i = wanted; i < shipmentSlots.size(); ++i)
        if (ShipmentSlot* extra = shipmentSlots[i].Get()) engine::Object::Destroy(extra->gameObject());
    shipmentSlots.resize(wanted);
}

ShipmentSlot* ShipmentsUi::CreateSlot(int32_t slotIndex) {
    // The index is in place before the slot subscribes, so that its tutorial name is right.
    BaseUi::OnPostAwake = [slotIndex](BaseUi* element) {
        if (auto* slot = dynamic_cast<ShipmentSlot*>(element)) slot->slotIndex = slotIndex;
    };
    engine::GameObject* made = shipmentSlotTemplate.Instantiate(orderboardSlotsParent.Get());
    BaseUi::OnPostAwake = nullptr;
    ShipmentSlot* slot = made != nullptr ? made->GetComponent<ShipmentSlot>() : nullptr;
    if (slot == nullptr) {
        engine::Debug::LogError("ShipmentsUi: the slot template makes no ShipmentSlot");
        return nullptr;
    }
    slot->owner = engine::Handle<ShipmentsUi>(this);
    slot->slotIndex = slotIndex;
    return slot;
}

int32_t ShipmentsUi::PositionOf(const ShipmentSlot& slot) const {
    for (std::size_t i = 0; i < shipmentSlots.size(); ++i)
        if (shipmentSlots[i].Get() == &slot) return static_cast<int32_t>(i);
    return slot.slotIndex;
}

void ShipmentsUi::OnShipButton(ShipmentSlot& slot) {
    if (slot.State() == ShipmentState::Shippable) {
        pendingRewardShipmentSlot = engine::Handle<ShipmentSlot>(&slot);
        ModuleSender::SendToServer(protocol::OrderboardDeliverSlotRequestModule(DescId, PositionOf(slot)));
        return;
    }
    if (slot.State() != ShipmentState::NotShippable || slot.QuestDesc() == nullptr) return;
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    const Price remainingPrice = Game::SubtractAffordedPrice(OrdersHelper::GetPriceOfFulfillingQuest(*slot.QuestDesc()));
    const int32_t expectedCost = Wallet::GetValueInHardCurrency(remainingPrice);
    const engine::Handle<ShipmentsUi> self(this);
    const engine::Handle<ShipmentSlot> chosen(&slot);
    ui->OpenElement<ConfirmPurchaseSubstitutionPopup>([&](ConfirmPurchaseSubstitutionPopup& popup) {
        popup.Setup(
            remainingPrice, expectedCost, "popup.confirmpurchasesubstitution.orderboards.header",
            "popup.confirmpurchasesubstitution.orderboards.message",
            "popup.confirmpurchasesubstitution.orderboards.cancel",
            [self, chosen, expectedCost] {
                ShipmentsUi* window = self.Get();
                ShipmentSlot* target = chosen.Get();
                if (window == nullptr || target == nullptr) return;
                window->pendingRewardShipmentSlot = chosen;
                ModuleSender::SendToServer(protocol::OrderboardSubstituteSlotRequestModule(
                    window->DescId, window->PositionOf(*target), expectedCost));
            },
            this, true);
    });
}

void ShipmentsUi::HandleDataChanged(int32_t orderboardDescId) {
    if (orderboardDescId != DescId) return;
    if (const protocol::OrderboardModule* latest = Game::Orderboards().GetOrderboardData(DescId))
        SetOrderboardData(*latest);
    RefreshState();
}

void ShipmentsUi::Update() {
    UiBuildingWindow::Update();
    if (!data) return;
    const int64_t left = std::max<int64_t>(data->resetTimestamp - ServerTime::GetCurrentServerTime(), 0);
    if (!IsShown) return;
    if (TolvanText* timer = shipmentsTimer.Get()) timer->SetText(TimeFormatter::FormatTimeString(left, false));
    if (data->resetTimestamp > 0 && left == 0) Close();
}

}  // namespace tolvan
