/*
 * Runs the shipment window: it keeps a copy of the server's board data, draws it as slots and
 * sends the player's ship requests. Open and board change events fetch the latest data,
 * SetOrderboardData unpacks it, and RefreshState brings slots, indicators and chest in line with
 * it. A press on a slot comes back through OnShipButton, which sends a delivery or first asks for
 * a paid substitution. The window does not mark a slot as shipped by itself; that follows from the
 * next board data. Update runs the countdown and closes the window at its end.
 */
#include "orders/ui/ShipmentsUi.h"

#include <algorithm>
#include <string>
#include <typeindex>

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "economy/Wallet.h"
#include "economy/records/ChestDesc.h"
#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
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
#include "tutorial/ContextTutorialManager.h"
#include "ui/hud/CurrenciesUi.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "world/assets/TemplateAsset.h"
#include "world/design/DesignDB.h"

namespace tolvan {

// Registers the base window, header and slot types before the window type itself, and does so once
// however often it is called.
void ShipmentsUi::RegisterType() {
    static const bool registered = [] {
        UiBuildingWindow::RegisterType();
        PopupHeader::RegisterType();
        ShipmentSlot::RegisterType();
        engine::TypeRegistry::Register<ShipmentsUi>("Tolvan.ShipmentsUi")
            .Base<UiBuildingWindow>()
            .Field("header", &ShipmentsUi::header)
            .Field("shipmentsTimer", &ShipmentsUi::shipmentsTimer)
            .Field("orderCompletionIndicators", &ShipmentsUi::orderCompletionIndicators)
            .Field("orderboardSlotsParent", &ShipmentsUi::orderboardSlotsParent)
            .Field("resourceTextColor", &ShipmentsUi::resourceTextColor)
            .Field("insufficientResourceTextColor", &ShipmentsUi::insufficientResourceTextColor)
            .Field("incompleteOrderColor", &ShipmentsUi::incompleteOrderColor)
            .Field("completeOrderColor", &ShipmentsUi::completeOrderColor)
            .Field("chestTopClosed", &ShipmentsUi::chestTopClosed)
            .Field("chestBottom", &ShipmentsUi::chestBottom)
            .FieldWith("shipmentSlotTemplate",
                       [](ShipmentsUi& target, const nlohmann::json& json, engine::ReadContext& context) {
                           // The template is read through TemplateAsset with the read context,
                           // unlike the fields above, which are bound by member pointer alone.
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
    // The listener goes through a handle, so a press does nothing if the window can no longer be
    // resolved.
    if (header && header->CloseButton) header->CloseButton->AddListener([self] {
        if (ShipmentsUi* window = self.Get()) window->Close();
    });
    if (header && header->HelpButton) header->HelpButton->AddListener([self] {
        ShipmentsUi* window = self.Get();
        const auto desc = window != nullptr ? window->Desc() : nullptr;
        if (desc == nullptr) return;
        // Help exists here for the Shipment kind only. Other kinds log an error that names them
        // and open no popup.
        if (desc->uiType == OrderboardUITypes::Shipment) {
            ContextTutorialManager::ShowContextTutorialPopup(ShipmentHelpContextTutorialDescId);
            return;
        }
        engine::Debug::LogError("Invalid orderboardtype for help button: " +
                                std::string(desc->uiType == OrderboardUITypes::FishShipment ? "FishShipment" : "Orderboard"));
    });
}

// Listens for storage changes, which alter the held amounts, and for board changes, which alter
// the slots. Both subscriptions are kept in members so that OnUnsubscribe can end them.
void ShipmentsUi::OnSubscribe() {
    UiBuildingWindow::OnSubscribe();
    const engine::Handle<ShipmentsUi> self(this);
    storageChanged = EventSubscription::Listen<TolvanEvent::StorageDataChanged>(Game::EventBus(), [self] {
        if (ShipmentsUi* window = self.Get()) window->HandleStorageDataChanged();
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

// Sets the id, the raw module and the unpacked entries together, since the other methods combine
// all three. It draws nothing; the caller follows with RefreshState or Open.
void ShipmentsUi::SetOrderboardData(const protocol::OrderboardModule& moduleData) {
    DescId = moduleData.descId;
    data = moduleData;
    slots = OrdersHelper::UnpackSlotsFromServer(moduleData.orders);
}

// DescId has to be set beforehand, because the record, the board data and the events are all
// looked up by it.
void ShipmentsUi::Open() {
    const auto desc = Desc();
    if (desc != nullptr && header && header->HeaderText) header->HeaderText->SetLocalizedText(desc->locaName);
    // Takes the newest data before anything is drawn. If there is none for this id, the data given
    // earlier through SetOrderboardData stays in use.
    if (const protocol::OrderboardModule* latest = Game::Orderboards().GetOrderboardData(DescId))
        SetOrderboardData(*latest);
    Game::EventBus().Post<TolvanEvent::OrderboardBuildingViewOpened>(DescId);
    // Only boards with a positive reset interval tell the server that they were opened.
    if (desc != nullptr && desc->resetInterval > 0) ModuleSender::SendToServer(protocol::OrderboardOpenedRequestModule(DescId));
    UiBuildingWindow::Open();
    // Names the currencies element for the HUD toggle; Close passes the same type with the
    // opposite flag, so the two calls have to stay a pair.
    if (UiManager* ui = Game::UI().Get()) ui->ToggleHud(false, {std::type_index(typeid(CurrenciesUi))});
    RefreshState(false);
    Game::DescProgression().MarkAsSeen(DescId);
    if (desc != nullptr)
        Game::EventBus().Post<TolvanEvent::MenuButtonPressed>(
            std::string(desc->uiType == OrderboardUITypes::FishShipment ? "FishShipment" : "Shipment"));
}

void ShipmentsUi::Close() {
    UiBuildingWindow::Close();
    // Forgets the pending slot, after which GetSlotScreenPosition has no slot to locate and
    // returns its default point.
    pendingRewardShipmentSlot = {};
    if (UiManager* ui = Game::UI().Get()) ui->ToggleHud(true, {std::type_index(typeid(CurrenciesUi))});
}

// Brings the whole window in line with data and slots, and can be repeated because existing slot
// objects are reused. Without a record or board data it leaves everything untouched.
void ShipmentsUi::RefreshState(bool instantUpdate) {
    const auto desc = Desc();
    if (desc == nullptr || !data) return;
    // The check for an empty list matters because all_of is true for no elements; without it a
    // board with no entries would count as finished and close the window.
    const bool allFinished =
        !slots.empty() && std::all_of(slots.begin(), slots.end(), [](const auto& slot) { return slot.Finished; });
    // There is no return after closing, so the slots below still receive their final state.
    if (IsShown && allFinished) Close();
    const int32_t maxSlots = desc->MaxSlots();
    // Gives shipmentSlots exactly maxSlots entries, which keeps the indexing in the loop below in
    // range.
    UpdateShipmentSlotsLength(maxSlots);
    // Turns every indicator off first; the loop then shows only those that have an entry, so
    // surplus ones stay hidden.
    for (const auto& indicator : orderCompletionIndicators)
        if (engine::Image* image = indicator.Get()) image->gameObject()->SetActive(false);
    // Stops at the smaller of the two counts: with maxSlots 4 and 3 entries, i runs from 0 to 2
    // and position 3 is not drawn.
    for (int32_t i = 0; i < maxSlots && static_cast<std::size_t>(i) < slots.size(); ++i) {
        ShipmentSlot* slot = shipmentSlots[static_cast<std::size_t>(i)].Get();
        if (slot == nullptr) {
            slot = CreateSlot(shipmentSlotTemplate, i);
            shipmentSlots[static_cast<std::size_t>(i)] = engine::Handle<ShipmentSlot>(slot);
        }
        if (slot == nullptr) continue;
        const OrderboardBuildingSlotEntry& entry = slots[static_cast<std::size_t>(i)];
        // The quest has to be loaded first, because the state below is worked out from
        // slot->QuestDesc(). UpdateInfo comes last, as it needs both.
        slot->SetQuestDetailsFrom(entry.QuestDescId);
        // Finished is tested first, so a shipped slot stays Shipped even if the storage could meet
        // its conditions again.
        slot->SetState(entry.Finished                                        ? ShipmentState::Shipped
                       : OrdersHelper::OrderConditionsMet(slot->QuestDesc().get()) ? ShipmentState::Shippable
                                                                                  : ShipmentState::NotShippable);
        if (static_cast<std::size_t>(i) < orderCompletionIndicators.size()) {
            if (engine::Image* indicator = orderCompletionIndicators[static_cast<std::size_t>(i)].Get()) {
                indicator->SetColor(entry.Finished ? completeOrderColor : incompleteOrderColor);
                indicator->gameObject()->SetActive(true);
            }
        }
        slot->UpdateInfo(instantUpdate, resourceTextColor, insufficientResourceTextColor);
    }
    ShowFulfillAllChest(*desc);
}

void ShipmentsUi::ShowFulfillAllChest(const OrderboardDesc& desc) {
    // The entries are slot counts in rising order; the last one the board reaches picks the chest.
    std::size_t chosen = 0;
    // With thresholds 3, 5 and 7 and 6 slots, 3 and 5 are reached and 7 ends the loop, so index 1
    // is chosen. With 2 slots the loop ends at once and index 0 remains, so the first chest is
    // shown.
    for (std::size_t i = 0; i < desc.fulfillAllRewardNumSlots.size(); ++i) {
        if (static_cast<int32_t>(slots.size()) < desc.fulfillAllRewardNumSlots[i]) break;
        chosen = i;
    }
    // Covers a reward list that is shorter than the thresholds, and an empty one, where 0 >= 0
    // returns before any access.
    if (chosen >= desc.fulfillAllRewardDescId.size()) return;
    DesignDB* design = GetDesignDb();
    const auto chest = design != nullptr ? design->GetById<ChestDesc>(desc.fulfillAllRewardDescId[chosen]) : nullptr;
    if (chest == nullptr) return;
    if (engine::Image* top = chestTopClosed.Get()) top->SetSprite(chest->ChestTopClosed);
    if (engine::Image* bottom = chestBottom.Get()) bottom->SetSprite(chest->ChestBottom);
}

// Fits the list to the board. Surplus slot objects are destroyed before the resize, which drops
// the handles needed to reach them. Added entries are empty handles that RefreshState fills, and a
// negative count is treated as 0.
void ShipmentsUi::UpdateShipmentSlotsLength(int32_t maxSlots) {
    const auto wanted = static_cast<std::size_t>(std::max(maxSlots, 0));
    for (std::size_t i = wanted; i < shipmentSlots.size(); ++i)
        if (ShipmentSlot* extra = shipmentSlots[i].Get()) engine::Object::Destroy(extra->gameObject());
    shipmentSlots.resize(wanted);
}

ShipmentSlot* ShipmentsUi::CreateSlot(const engine::Template& slotTemplate, int32_t slotIndex) {
    // The index is in place before the slot subscribes, so that its tutorial name is right.
    BaseUi::OnPostAwake = [slotIndex](BaseUi* element) {
        // The hook is shared by all BaseUi elements, so the cast picks out the slot, and the hook
        // is cleared straight after Instantiate to keep this index from reaching elements made
        // later.
        if (auto* slot = dynamic_cast<ShipmentSlot*>(element)) slot->slotIndex = slotIndex;
    };
    engine::GameObject* made = slotTemplate.Instantiate(orderboardSlotsParent.Get());
    BaseUi::OnPostAwake = nullptr;
    ShipmentSlot* slot = made != nullptr ? made->GetComponent<ShipmentSlot>() : nullptr;
    if (slot == nullptr) {
        engine::Debug::LogError("ShipmentsUi: the slot template makes no ShipmentSlot");
        return nullptr;
    }
    // The owner is set only after instantiation, so code that runs while the slot awakes can't
    // rely on it; the button callback checks it on each press.
    slot->owner = engine::Handle<ShipmentsUi>(this);
    slot->SetState(ShipmentState::None);
    // A template that starts inactive is enabled only when drawn; its index is needed now.
    slot->SetSlotIndex(slotIndex);
    return slot;
}

// One unfinished slot is enough to select resetCooldown; a finished or empty board uses
// completeCooldown. The value is widened before the multiplication, so 3,000,000 becomes
// 3,000,000,000, which 32 signed bits could not hold.
int64_t ShipmentsUi::GetCooldownMs() const {
    const auto desc = Desc();
    if (desc == nullptr) return 0;
    const bool anyOpen = std::any_of(slots.begin(), slots.end(), [](const auto& slot) { return !slot.Finished; });
    return static_cast<int64_t>(anyOpen ? desc->resetCooldown : desc->completeCooldown) * 1000;
}

void ShipmentsUi::SetPendingShipmentSlot(ShipmentSlot* slot) { pendingRewardShipmentSlot = engine::Handle<ShipmentSlot>(slot); }

// Takes the centre of the pending slot's rectangle from local to world space and then to the
// screen. A missing pending slot, or one without a RectTransform, gives the same default point as
// a missing camera.
engine::Vector2 ShipmentsUi::GetSlotScreenPosition() const {
    const engine::Camera* camera = engine::Camera::main();
    const ShipmentSlot* slot = pendingRewardShipmentSlot.Get();
    const auto* rect = slot != nullptr ? dynamic_cast<const engine::RectTransform*>(slot->transform()) : nullptr;
    if (camera == nullptr || rect == nullptr) return {};
    const engine::Vector3 centre = rect->TransformPoint(engine::Vector3(rect->rect().center().x, rect->rect().center().y, 0.0f));
    const engine::Vector3 screen = camera->WorldToScreenPoint(centre);
    return {screen.x, screen.y};
}

void ShipmentsUi::HandleStorageDataChanged() { RefreshState(true); }

// The place in shipmentSlots decides which number the server is sent; the slot's own index serves
// only when the slot is not in the list.
int32_t ShipmentsUi::PositionOf(const ShipmentSlot& slot) const {
    for (std::size_t i = 0; i < shipmentSlots.size(); ++i)
        if (shipmentSlots[i].Get() == &slot) return static_cast<int32_t>(i);
    return slot.slotIndex;
}

// A shippable slot is delivered at once. One with goods missing goes through the purchase popup,
// and a press in state Shipped or None does nothing.
void ShipmentsUi::OnShipButton(ShipmentSlot& slot) {
    if (slot.State() == ShipmentState::Shippable) {
        // Remembered before the request is sent, so the slot's screen position is already
        // available when the answer arrives.
        pendingRewardShipmentSlot = engine::Handle<ShipmentSlot>(&slot);
        ModuleSender::SendToServer(protocol::OrderboardDeliverSlotRequestModule(DescId, PositionOf(slot)));
        return;
    }
    if (slot.State() != ShipmentState::NotShippable || slot.QuestDesc() == nullptr) return;
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // Only what the player can't cover is priced: if an order needs 5 of an item and 3 are held,
    // the popup deals with the missing 2.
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
                // Time passes between opening the popup and confirming, so both handles are
                // resolved again and nothing is sent if either is gone. The pending slot is set
                // only here, which means cancelling leaves it unchanged.
                ShipmentsUi* window = self.Get();
                ShipmentSlot* target = chosen.Get();
                if (window == nullptr || target == nullptr) return;
                window->pendingRewardShipmentSlot = chosen;
                // The position is looked up on confirmation, while expectedCost is the amount
                // worked out when the popup was set up.
                ModuleSender::SendToServer(protocol::OrderboardSubstituteSlotRequestModule(
                    window->DescId, window->PositionOf(*target), expectedCost));
            },
            this, true);
    });
}

// The event carries the id of the changed board, and other boards' ids are ignored.
void ShipmentsUi::HandleDataChanged(int32_t orderboardDescId) {
    if (orderboardDescId != DescId) return;
    if (const protocol::OrderboardModule* latest = Game::Orderboards().GetOrderboardData(DescId))
        SetOrderboardData(*latest);
    RefreshState(false);
}

void ShipmentsUi::Update() {
    UiBuildingWindow::Update();
    if (!data) return;
    // Clamped so that the countdown never shows a negative time: a reset at 10,000 with the server
    // clock at 12,500 gives 0, not -2,500.
    const int64_t left = std::max<int64_t>(data->resetTimestamp - ServerTime::GetCurrentServerTime(), 0);
    if (!IsShown) return;
    if (TolvanText* timer = shipmentsTimer.Get()) timer->SetText(TimeFormatter::FormatTimeString(left, false));
    // A reset timestamp of 0 also gives left == 0, so the first test keeps a board without a reset
    // time from closing at once.
    if (data->resetTimestamp > 0 && left == 0) Close();
}

}  // namespace tolvan
