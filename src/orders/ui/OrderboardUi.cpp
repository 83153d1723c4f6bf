/*
 * Runs the order window: it takes the board's latest data, builds one slot widget per order, and
 * sends the player's choice to the server. Open loads the data and RefreshState rebuilds the slots
 * from it, then restores or makes a selection. Selecting goes through the event system to the
 * slot, which calls back into the window to fill the goods, portrait and panel. Delivering,
 * declining and skipping send request modules, and a later data event brings the new state back
 * through HandleDataChanged. Widgets are replaced on each refresh, so delayed callbacks hold
 * handles and check them.
 */
#include "core/util/ExtensionMethods.h"
#include "orders/ui/OrderboardUi.h"

#include <algorithm>
#include <cmath>
#include <typeindex>

#include "avatars/SkinSwapper.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/loca/Loca.h"
#include "core/loca/LocalizableString.h"
#include "core/ModuleSender.h"
#include "economy/Events.h"
#include "economy/Wallet.h"
#include "economy/records/ChestDesc.h"
#include "economy/records/EventDesc.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TweenManager.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiPresenter.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "npc/npcs/NpcDesc.h"
#include "orders/Orderboards.h"
#include "orders/OrdersHelper.h"
#include "orders/records/OrderboardDesc.h"
#include "orders/ui/OrderboardEventRewardsCounter.h"
#include "orders/ui/OrderboardSlot.h"
#include "orders/ui/OrderNotepadRewardItem.h"
#include "orders/ui/OrderRequirementItem.h"
#include "protocol/OrderboardDeclineSlotRequestModule.h"
#include "protocol/OrderboardDeliverSlotRequestModule.h"
#include "protocol/OrderboardOpenedRequestModule.h"
#include "protocol/OrderboardSkipSlotCooldownRequestModule.h"
#include "protocol/OrderboardSubstituteSlotRequestModule.h"
#include "quests/DescProgression.h"
#include "quests/records/QuestDesc.h"
#include "render/UiShaderExposer.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/CurrenciesUi.h"
#include "ui/icons/RenderToTextureUi.h"
#include "ui/kernel/PointerEventsTrigger.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/UiUtils.h"
#include "ui/tooltips/TooltipGiftboxEntryUi.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "world/assets/TemplateAsset.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/SkipTimersDesc.h"
#include "world/views/ObjView.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

// Gives null both without a front end and for an unknown id, so callers need one check for the two
// cases.
std::shared_ptr<QuestDesc> FindQuest(int32_t questDescId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().GetById<QuestDesc>(questDescId) : nullptr;
}

template <typename T>
auto TemplateField(engine::Template T::*field) {
    // The member pointer is captured by value because the returned reader is stored by the type
    // builder and runs long after TemplateField has returned.
    return [field](T& target, const nlohmann::json& json, engine::ReadContext& context) {
        TemplateAsset::ReadField(target.*field, json, context);
    };
}

}  // namespace

void OrderboardUi::RegisterType() {
    static const bool registered = [] {
        // The base type and the widgets used by the window are registered along with it, so
        // registering the window is enough. Each RegisterType guards itself with a static and may
        // be called repeatedly.
        UiBuildingWindow::RegisterType();
        OrderboardSlot::RegisterType();
        OrderNotepadRewardItem::RegisterType();
        OrderboardEventRewardsCounter::RegisterType();
        OrderRequirementItem::RegisterType();
        engine::TypeRegistry::Register<OrderboardUi>("Tolvan.OrderboardUi")
            .Base<UiBuildingWindow>()
            .Field("header", &OrderboardUi::header)
            .Field("headerImage", &OrderboardUi::headerImage)
            .Field("orderboardSlotsParent", &OrderboardUi::orderboardSlotsParent)
            .FieldWith("orderboardSlotPrefab", TemplateField(&OrderboardUi::orderboardSlotPrefab))
            .FieldWith("orderboardSlotEventBonusPrefab", TemplateField(&OrderboardUi::orderboardSlotEventBonusPrefab))
            .Field("orderDetails", &OrderboardUi::orderDetails)
            .Field("orderTimer", &OrderboardUi::orderTimer)
            .Field("selectionRequirementsHeader", &OrderboardUi::selectionRequirementsHeader)
            .Field("selectionTimerHeader", &OrderboardUi::selectionTimerHeader)
            .Field("requiredItemsGrid", &OrderboardUi::requiredItemsGrid)
            .FieldWith("orderRequirementItemPrefab", TemplateField(&OrderboardUi::orderRequirementItemPrefab))
            .FieldWith("swapperPrefab", TemplateField(&OrderboardUi::swapperPrefab))
            .Field("renderToTextureUi", &OrderboardUi::renderToTextureUi)
            .Field("collectButton", &OrderboardUi::collectButton)
            .Field("collectButtonImageColored", &OrderboardUi::collectButtonImageColored)
            .Field("collectButtonText", &OrderboardUi::collectButtonText)
            .Field("declineButton", &OrderboardUi::declineButton)
            .Field("declineButtonShaderExposer", &OrderboardUi::declineButtonShaderExposer)
            .Field("declineIconShaderExposer", &OrderboardUi::declineIconShaderExposer)
            .Field("skipButton", &OrderboardUi::skipButton)
            .Field("skipPrice", &OrderboardUi::skipPrice)
            .Field("cooldownTimerText", &OrderboardUi::cooldownTimerText)
            .Field("orderboardEventRewardsCounter", &OrderboardUi::orderboardEventRewardsCounter)
            .Field("progressRewardTransform", &OrderboardUi::progressRewardTransform)
            .Field("progressRewardProgressText", &OrderboardUi::progressRewardProgressText)
            .Field("progressRewardSlider", &OrderboardUi::progressRewardSlider)
            .Field("progressRewardDividerTransform", &OrderboardUi::progressRewardDividerTransform)
            .FieldWith("progressRewardDividerPrefab", TemplateField(&OrderboardUi::progressRewardDividerPrefab))
            .Field("progressRewardGiftImage", &OrderboardUi::progressRewardGiftImage)
            .Field("progressRewardTooltip", &OrderboardUi::progressRewardTooltip)
            .Field("tooltipRewardEntryContainer", &OrderboardUi::tooltipRewardEntryContainer)
            .FieldWith("tooltipRewardEntryPrefab", TemplateField(&OrderboardUi::tooltipRewardEntryPrefab));
        return true;
    }();
    (void)registered;
}

std::shared_ptr<OrderboardDesc> OrderboardUi::Desc() const { return Orderboards::GetOrderboardDesc(DescId); }

void OrderboardUi::OnCreate() {
    UiBuildingWindow::OnCreate();
    // The list describes dividers made by this window. Starting empty makes the first
    // UpdateRewardProgress with a positive requirement build them.
    progressRewardDividerList.clear();
    locaTextShipIt = Loca::GetExternal("orderboards.button.shipit");
    const engine::Handle<OrderboardUi> self(this);
    if (header && header->CloseButton)
        header->CloseButton->AddListener([self] {
            if (OrderboardUi* window = self.Get()) window->Close();
        });
    if (collectButton)
        collectButton->AddListener([self] {
            if (OrderboardUi* window = self.Get()) window->CheckIfOrderIsComplete();
        });
    if (declineButton)
        declineButton->AddListener([self] {
            OrderboardUi* window = self.Get();
            OrderboardSlot* slot = window != nullptr ? window->currentlySelectedSlot.Get() : nullptr;
            if (slot == nullptr) return;
            // The timer panel opens right after the request, without waiting for the answer. The
            // refresh that follows the server's data then sets up the slot's real wait.
            window->DeclineSlot(*slot);
            window->OpenTimerPanel();
        });
    if (skipButton)
        skipButton->AddListener([self] {
            if (OrderboardUi* window = self.Get()) window->CheckIfOrderCanBeSkipped();
        });
    if (engine::Image* gift = progressRewardGiftImage.Get()) {
        auto* trigger = gift->gameObject()->GetComponent<PointerEventsTrigger>();
        // A trigger already present on the gift image is reused, so the object does not react
        // twice to one touch.
        if (trigger == nullptr) trigger = gift->gameObject()->AddComponent<PointerEventsTrigger>();
        if (const VisualDB* visuals = GetVisualDb()) trigger->SetTooltipTriggerDelayMillis(visuals->TooltipDelayMillis);
        // The tooltip appears once the trigger's delay has passed and goes away on release, so it
        // stays visible while the gift is held.
        trigger->OnTriggerTooltipHandler.Subscribe([self] {
            OrderboardUi* window = self.Get();
            if (window != nullptr && window->progressRewardTooltip) window->progressRewardTooltip->SetActive(true);
        });
        trigger->OnPointerUpHandler.Subscribe([self](engine::PointerEventData*) {
            OrderboardUi* window = self.Get();
            if (window != nullptr && window->progressRewardTooltip) window->progressRewardTooltip->SetActive(false);
        });
    }
}

void OrderboardUi::OnSubscribe() {
    UiBuildingWindow::OnSubscribe();
    const engine::Handle<OrderboardUi> self(this);
    storageChanged = EventSubscription::Listen<TolvanEvent::StorageDataChanged>(Game::EventBus(), [self] {
        if (OrderboardUi* window = self.Get()) window->HandleStorageDataChanged();
    });
    boardChanged = EventSubscription::Listen<TolvanEvent::OnOrderboardDataChanged>(Game::EventBus(), [self](int32_t id) {
        if (OrderboardUi* window = self.Get()) window->HandleDataChanged(id);
    });
    // Lets a tutorial find the deliver button by its identifier. The registration has to be taken
    // back in OnUnsubscribe, which passes the same identifier and object.
    if (collectButton)
        Game::TutorialManager().UiRegistry.RegisterIdentifier(DeliverButtonIdentifier, *collectButton->gameObject());
}

void OrderboardUi::OnUnsubscribe() {
    storageChanged.Reset();
    boardChanged.Reset();
    if (collectButton)
        Game::TutorialManager().UiRegistry.UnregisterIdentifier(DeliverButtonIdentifier, *collectButton->gameObject(), true);
    // The base class comes last here, the reverse of OnSubscribe.
    UiBuildingWindow::OnUnsubscribe();
}

void OrderboardUi::SetOrderboardData(const protocol::OrderboardModule& moduleData) {
    // The id goes first because Desc looks the board up by it; the header would otherwise name the
    // board shown before.
    DescId = moduleData.descId;
    const auto desc = Desc();
    if (header && header->HeaderText && desc != nullptr) header->HeaderText->SetLocalizedText(desc->locaName);
    data = moduleData;
    orderboardSlotsEntries = OrdersHelper::UnpackSlotsFromServer(moduleData.orders);
}

void OrderboardUi::OpenOrderboardWindow() { Open(); }

// DescId must already name the board, normally through an earlier SetOrderboardData, since the
// fresh data is looked up by it. Without data the window closes again before the base class opens
// it.
void OrderboardUi::Open() {
    UpdateButtonCooldownState();
    const protocol::OrderboardModule* latest = Game::Orderboards().GetOrderboardData(DescId);
    if (latest == nullptr) {
        engine::Debug::LogError("OrderboardUi: there is no data for the orderboard " + std::to_string(DescId));
        Close();
        return;
    }
    SetOrderboardData(*latest);
    Game::EventBus().Post<TolvanEvent::OrderboardBuildingViewOpened>(DescId);
    const auto desc = Desc();
    // Boards without a reset interval do not report their opening to the server.
    if (desc != nullptr && desc->resetInterval > 0) ModuleSender::SendToServer(protocol::OrderboardOpenedRequestModule(DescId));
    UiBuildingWindow::Open();
    // Builds the slots, so it has to follow SetOrderboardData and come before the loop below that
    // animates them.
    RefreshState();
    transform()->SetAsLastSibling();
    if (OrderboardEventRewardsCounter* counter = orderboardEventRewardsCounter.Get()) {
        // One window serves all boards, so the counter is switched off explicitly on boards other
        // than the event one.
        if (DescId == EventOrderboardDescId) counter->RefreshState();
        else counter->gameObject()->SetActive(false);
    }
    UpdateRewardProgress();
    if (const engine::SpriteRef picture = GetEventHeader(); picture != nullptr && headerImage) {
        headerImage->SetSprite(picture);
        headerImage->gameObject()->SetActive(true);
    }
    Game::DescProgression().MarkAsSeen(DescId);
    for (const auto& slot : orderboardSlots) {
        OrderboardSlot* widget = slot.Get();
        if (widget == nullptr) continue;
        if (auto* animator = widget->GetComponent<engine::Animator>()) animator->SetTrigger("TriggerAppear");
        // Setup updates the done mark while it walks through the required goods. This call also
        // covers a quest with no goods, where that loop has no pass.
        widget->CheckIfCompleted();
    }
    engine::UiPresenter::Notice("The order window opens: board " + std::to_string(DescId) + ", " +
                                std::to_string(orderboardSlots.size()) + " orders");
}

// The slots go with the window, so a slot pointer or reference must not be used after this call.
// The tooltip is one shared instance and may still be open for one of the goods, so it is closed
// too.
void OrderboardUi::Close() {
    UiBuildingWindow::Close();
    DestroySlots();
    if (UiManager* ui = Game::UI().Get()) ui->ToggleHud(true, {std::type_index(typeid(CurrenciesUi))});
    if (TooltipUi* tooltip = TooltipUi::GetInstance()) tooltip->Close();
}

void OrderboardUi::OnFocus() {
    UiBuildingWindow::OnFocus();
    transform()->SetAsLastSibling();
}

void OrderboardUi::DestroySlots() {
    ExtensionMethods::DestroyChildren(orderboardSlotsParent.Get());
    orderboardSlots.clear();
}

OrderboardSlot* OrderboardUi::CreateSlot(const engine::Template& prefab, engine::Transform* parent, OrderboardUi& orderboard) {
    engine::GameObject* made = prefab.Instantiate(parent);
    OrderboardSlot* slot = made != nullptr ? made->GetComponent<OrderboardSlot>() : nullptr;
    // The slot calls into its window during Setup, so the link is made as soon as the widget
    // exists.
    if (slot != nullptr) slot->SetOrderboard(&orderboard);
    return slot;
}

// The index must lie within both orderboardSlots and orderboardSlotsEntries; RefreshState sizes
// the first to match the second before calling.
OrderboardSlot* OrderboardUi::CreateAndSetupSlot(const OrderboardDesc& desc, const engine::Template& prefabType,
                                                 int32_t index) {
    OrderboardSlot* slot = CreateSlot(prefabType, orderboardSlotsParent.Get(), *this);
    if (slot == nullptr) {
        engine::Debug::LogError("OrderboardUi: the slot template made no OrderboardSlot");
        return nullptr;
    }
    orderboardSlots[static_cast<std::size_t>(index)] = engine::Handle<OrderboardSlot>(slot);
    // The cooldown lengths must be known before Setup, which compares the time left with them. A
    // slot beyond the desc's entries keeps 0 for both, so a wait of one second or more there
    // counts as a decline.
    if (static_cast<std::size_t>(index) < desc.slotEntries.size()) {
        slot->solvedCooldown = desc.slotEntries[static_cast<std::size_t>(index)].solvedCooldown;
        slot->declineCooldown = desc.slotEntries[static_cast<std::size_t>(index)].declineCooldown;
    }
    slot->Setup(orderboardSlotsEntries[static_cast<std::size_t>(index)], index);
    return slot;
}

// Rebuilds the slots completely from data and then puts the selection back by index, since the old
// widget is gone. The previous index is read first, before anything is destroyed.
void OrderboardUi::RefreshState() {
    // The old widgets go at the end of the frame; the selection below may still read them.
    const engine::Handle<OrderboardSlot> previous = currentlySelectedSlot;
    const int32_t previousIndex = previous ? previous->slotIndex : -1;
    ExtensionMethods::DestroyChildren(orderboardSlotsParent.Get());
    if (data) orderboardSlotsEntries = OrdersHelper::UnpackSlotsFromServer(data->orders);
    // One empty handle per order up front keeps positions equal to order indices even when a
    // widget cannot be made; loops over the list therefore check for null.
    orderboardSlots.assign(orderboardSlotsEntries.size(), {});
    const auto desc = Desc();
    if (desc == nullptr) {
        engine::Debug::LogError("OrderboardUi: there is no orderboard desc " + std::to_string(DescId));
        return;
    }
    RunningEvent* bonusEvent = Game::Events().GetFirstRunningEventWithOrderboardBonus();
    const auto bonusDesc = bonusEvent != nullptr ? Events::EventDescOf(*bonusEvent) : nullptr;
    for (std::size_t i = 0; i < orderboardSlotsEntries.size(); ++i) {
        const auto quest = FindQuest(orderboardSlotsEntries[i].QuestDescId);
        // The bonus template needs a running bonus event, a quest that drops event rewards, and a
        // claimed count below the limit. With a limit of 10, the ninth claimed reward still leaves
        // the bonus look and the tenth ends it. An unknown quest is logged and gets the plain
        // template.
        const engine::Template* chosen = &orderboardSlotPrefab;
        if (quest == nullptr) {
            engine::Debug::LogError("QuestDesc is NULL for order with descId: " +
                                    std::to_string(orderboardSlotsEntries[i].QuestDescId));
        } else if (bonusDesc != nullptr && quest->eventRewardPoolDropAmount > 0 &&
                   bonusEvent->ClaimedOrderboardRewardsCount < bonusDesc->orderboardRewardLimit.amount) {
            chosen = &orderboardSlotEventBonusPrefab;
        }
        CreateAndSetupSlot(*desc, *chosen, static_cast<int32_t>(i));
    }
    // With no earlier selection, as on a first opening, the window chooses for the player;
    // otherwise the same position is chosen again, whatever order it now holds.
    if (!previous) PreSelectFirstOrder();
    else SelectOrderByIndex(previousIndex);
}

// Selecting through the event system makes it call the slot's OnSelect, which fills the panels.
// The handle is set here as well, so the choice is recorded even if OnSelect returns early because
// interaction is locked.
void OrderboardUi::Select(OrderboardSlot& slot) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (events != nullptr) {
        events->SetSelectedGameObject(slot.gameObject());
    } else {
        // Without an event system (a headless run) the slot is told directly.
        engine::BaseEventData eventData;
        slot.OnSelect(eventData);
    }
    currentlySelectedSlot = engine::Handle<OrderboardSlot>(&slot);
}

// Matches the slot's own index and skips inactive widgets. If nothing matches, for example with
// -1, the current selection stays as it is.
void OrderboardUi::SelectOrderByIndex(int32_t index) {
    for (const auto& handle : orderboardSlots) {
        OrderboardSlot* slot = handle.Get();
        if (slot == nullptr || slot->slotIndex != index || !slot->gameObject()->activeSelf()) continue;
        Select(*slot);
        return;
    }
}

// Prefers the first order that can be delivered now. If slot 0 is waiting, slot 1 lacks goods and
// slot 2 has all of them, slot 2 is chosen; if slot 2 lacks goods too, the choice falls back to
// slot 0 although it is waiting.
void OrderboardUi::PreSelectFirstOrder() {
    OrderboardSlot* chosen = nullptr;
    const int64_t now = ServerTime::GetCurrentServerTime();
    for (const auto& handle : orderboardSlots) {
        OrderboardSlot* slot = handle.Get();
        if (slot == nullptr) continue;
        const OrderboardBuildingSlotEntry& entry = slot->SlotInfo();
        if (entry.CooldownEndTimestamp > now || entry.QuestDescId <= 0) continue;
        const auto quest = FindQuest(entry.QuestDescId);
        if (quest == nullptr) {
            engine::Debug::LogError("PreSelectFirstOrder(): ERROR! Didn't find any questDesc for questId: " +
                                    std::to_string(entry.QuestDescId));
            continue;
        }
        if (OrdersHelper::OrderConditionsMet(quest.get())) {
            chosen = slot;
            break;
        }
    }
    if (chosen == nullptr && !orderboardSlots.empty()) chosen = orderboardSlots.front().Get();
    if (chosen == nullptr) return;
    // Set directly before selecting, because the next slot that receives OnSelect uses it up.
    OrderboardSlot::IsFirstSelect = true;
    Select(*chosen);
}

// Clears all marks before setting one, so at most one slot looks selected. Passing null clears the
// selection.
void OrderboardUi::SetCurrentlySelectedOrderSlot(OrderboardSlot* slot) {
    for (const auto& handle : orderboardSlots)
        if (OrderboardSlot* other = handle.Get()) other->SetSelectedMark(false);
    if (slot != nullptr) slot->SetSelectedMark(true);
    currentlySelectedSlot = engine::Handle<OrderboardSlot>(slot);
}

void OrderboardUi::OpenDetailsPanel() {
    if (orderDetails) orderDetails->SetActive(true);
    if (orderTimer) orderTimer->SetActive(false);
    if (collectButton) collectButton->gameObject()->SetActive(true);
    // Declining depends on the selected slot, so the selection must be set before this call. A
    // slot that cannot be declined gets a grey, inactive button; with no slot selected the button
    // stays active.
    OrderboardSlot* slot = currentlySelectedSlot.Get();
    const bool canDecline = slot == nullptr || slot->SlotInfo().CanDecline;
    const float desaturation = canDecline ? 0.0f : 1.0f;
    if (declineButtonShaderExposer) declineButtonShaderExposer->Desaturation = desaturation;
    if (declineIconShaderExposer) declineIconShaderExposer->Desaturation = desaturation;
    if (declineButton) declineButton->SetInteractable(canDecline);
}

// The counterpart of OpenDetailsPanel: the two calls switch the same pair of panels, so one shows
// while the other is hidden.
void OrderboardUi::OpenTimerPanel() {
    if (orderDetails) orderDetails->SetActive(false);
    if (orderTimer) orderTimer->SetActive(true);
    if (selectionTimerHeader) selectionTimerHeader->SetLocalizedText("orderboards.wait.body");
}

void OrderboardUi::SetupSelectedSlotRequirements(const OrderboardBuildingSlotEntry& slot, int32_t orderIndex) {
    const auto quest = FindQuest(slot.QuestDescId);
    if (quest == nullptr) return;
    // A copy, so the shuffle below leaves the quest's own list in its order.
    std::vector<DescAmount> items = quest->GetRequiredItems();
    // The seed wraps as the 32-bit sum it is on every client.
    const auto seed = static_cast<int32_t>(static_cast<uint32_t>(slot.QuestDescId) +
                                           static_cast<uint32_t>(orderIndex) * 100000u);
    // Quest 1234 in slot 2 gives the seed 1234 + 200000 = 201234. Both numbers count, so the same
    // quest in two slots may list its goods differently, while reopening one slot keeps its order.
    ShuffleList(items, seed);
    // The grid is filled anew for each selected order; the old rows would otherwise stay above the
    // new ones.
    ExtensionMethods::DestroyChildren(requiredItemsGrid.Get());
    if (!requiredItemsGrid || orderRequirementItemPrefab.empty()) return;
    FrontEnd* frontEnd = FrontEnd::Instance();
    for (const DescAmount& item : items) {
        engine::GameObject* made = orderRequirementItemPrefab.Instantiate(requiredItemsGrid.Get());
        auto* row = made != nullptr ? made->GetComponent<OrderRequirementItem>() : nullptr;
        if (row == nullptr) continue;
        const int32_t owned = Game::GetOwnedAmount(item.descId);
        // Holding 3 of 5 gives "3/5" in the open look; 7 of 5 gives "7/5" in the done look, as the
        // held amount is not capped.
        row->Setup(DescAmount::GetDescIcon(item), std::to_string(owned) + "/" + std::to_string(item.amount),
                   owned >= item.amount);
        const int32_t descId = item.descId;
        // The tooltip needs a rectangle to attach to, so a row without one stays without a
        // tooltip. The callback keeps the good's id and looks the desc up when it is asked.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(made->transform()); rect != nullptr && frontEnd != nullptr)
            TooltipHelper::SetupAsDescriptionTooltip(TooltipUi::GetInstance(), rect, [descId]() -> const ObjDesc* {
                FrontEnd* current = FrontEnd::Instance();
                return current != nullptr ? current->DesignDB().GetById(descId).get() : nullptr;
            });
    }
}

void OrderboardUi::SetupQuestGiverPortrait(const OrderboardBuildingSlotEntry& slot) {
    const auto quest = FindQuest(slot.QuestDescId);
    if (quest == nullptr) return;
    FrontEnd* frontEnd = FrontEnd::Instance();
    // An id of 0 or below means the quest has no giver. The header then shows the quest's own
    // name, and the figure keeps the look of its template.
    const auto npc = frontEnd != nullptr && quest->npcDescId > 0
                         ? frontEnd->DesignDB().GetById<NpcDesc>(quest->npcDescId)
                         : nullptr;
    engine::GameObject* figure = !swapperPrefab.empty() ? swapperPrefab.Instantiate() : nullptr;
    // The figure is made without a parent and handed to the render widget, which shows it as a
    // picture inside the window.
    if (figure != nullptr && renderToTextureUi) renderToTextureUi->SetRenderObject(figure);
    if (npc != nullptr && figure != nullptr)
        if (auto* swapper = figure->GetComponentInChildren<SkinSwapper>(true))
            swapper->SetCurrentCustomization(npc->customizationPartSelection);
    if (selectionRequirementsHeader)
        selectionRequirementsHeader->SetText(Loca::GetExternal(npc != nullptr ? npc->locaName : quest->locaName));
    if (figure != nullptr)
        if (auto* animator = figure->GetComponentInChildren<engine::Animator>(true)) animator->SetTrigger("TriggerIdle");
}

void OrderboardUi::Update() {
    UiBuildingWindow::Update();
    OrderboardSlot* slot = currentlySelectedSlot.Get();
    // The window's timer runs for a declined order; the short wait after a solved one shows the
    // panel without this countdown.
    if (slot == nullptr || !slot->isOnDeclineCooldown) return;
    const int64_t left = slot->SlotInfo().CooldownEndTimestamp - ServerTime::GetCurrentServerTime();
    // The same once-a-second rule as in the slot's UpdateTimerText, with the window's own stored
    // mark: at 12300 ms left the mark becomes 13000, and the next update comes below 12000 ms.
    // Price and time are written together, so they belong to the same moment.
    if (std::abs(left - currentShownTimeWithSecondsPrecision) <= 1000) return;
    currentShownTimeWithSecondsPrecision = left / 1000 * 1000 + 1000;
    const auto table = Orderboards::GetSkipTimersDesc(DescId);
    if (skipPrice) skipPrice->SetText(std::to_string(table != nullptr ? table->GetSkipCostFromMilliseconds(left) : 0));
    if (cooldownTimerText) cooldownTimerText->SetText(TimeFormatter::FormatTimeString(left, true));
}

// Has two ways out: an order whose goods are held is delivered at once, any other opens a popup
// that offers to pay for what is lacking.
void OrderboardUi::CheckIfOrderIsComplete() {
    OrderboardSlot* slot = currentlySelectedSlot.Get();
    if (slot == nullptr || slot->QuestDesc() == nullptr) return;
    if (OrdersHelper::OrderConditionsMet(slot->QuestDesc())) {
        // Read before DeliverSlot, which closes the window and destroys its slots. The event goes
        // out last, so listeners find the request already sent.
        const int32_t board = DescId;
        DeliverSlot(*slot);
        Game::EventBus().Post<TolvanEvent::OnOrderCompleted>(board);
        return;
    }
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // What is already affordable is taken off first, and the rest is valued in hard currency. The
    // same number is shown in the popup and sent with the request, so the player is asked for the
    // price that was confirmed.
    const Price remainingPrice = Game::SubtractAffordedPrice(OrdersHelper::GetPriceOfFulfillingQuest(*slot->QuestDesc()));
    const int32_t replacementCost = Wallet::GetValueInHardCurrency(remainingPrice);
    const engine::Handle<OrderboardUi> self(this);
    const engine::Handle<OrderboardSlot> chosen(slot);
    ui->OpenElement<ConfirmPurchaseSubstitutionPopup>([&](ConfirmPurchaseSubstitutionPopup& popup) {
        const engine::Handle<ConfirmPurchaseSubstitutionPopup> shown(&popup);
        popup.Setup(
            remainingPrice, replacementCost, "orderboards.substitute.popup.header", "orderboards.substitute.popup.text",
            "orderboards.substitute.popup.button.cancel",
            [self, chosen, shown, replacementCost] {
                OrderboardUi* window = self.Get();
                OrderboardSlot* target = chosen.Get();
                // The popup is answered later, and a storage change in the meantime rebuilds the
                // slots. The old slot's handle is then empty, and confirming sends nothing.
                if (window == nullptr || target == nullptr) return;
                const int32_t board = window->DescId;
                window->SubstituteSlotWithRC(*target, replacementCost);
                if (ConfirmPurchaseSubstitutionPopup* confirm = shown.Get()) confirm->ToggleCurrencyItemIcon(true);
                Game::EventBus().Post<TolvanEvent::OnOrderCompleted>(board);
            },
            this, true);
    });
}

// The server is told the slot's place in the list. For a widget that is no longer in the list, its
// remembered slotIndex is used.
int32_t OrderboardUi::PositionOf(const OrderboardSlot& slot) const {
    for (std::size_t i = 0; i < orderboardSlots.size(); ++i)
        if (orderboardSlots[i].Get() == &slot) return static_cast<int32_t>(i);
    return slot.slotIndex;
}

void OrderboardUi::DeliverSlot(OrderboardSlot& slot) {
    // The request reads the slot, so it must come before Close, which destroys the slots. The
    // caller's reference is of no use after this method.
    ModuleSender::SendToServer(protocol::OrderboardDeliverSlotRequestModule(DescId, PositionOf(slot)));
    engine::UiPresenter::Notice("order " + std::to_string(slot.SlotInfo().QuestDescId) + " delivered from board " +
                                std::to_string(DescId));
    OnOrderDelivered();
    Close();
}

void OrderboardUi::SubstituteSlotWithRC(OrderboardSlot& slot, int32_t expectedCost) {
    // Carries the cost shown in the popup along with the position. The steps after it are the same
    // as for a normal delivery.
    ModuleSender::SendToServer(protocol::OrderboardSubstituteSlotRequestModule(DescId, PositionOf(slot), expectedCost));
    OnOrderDelivered();
    Close();
}

void OrderboardUi::CheckIfOrderCanBeSkipped() {
    OrderboardSlot* slot = currentlySelectedSlot.Get();
    if (slot == nullptr) return;
    const auto table = Orderboards::GetSkipTimersDesc(DescId);
    // Priced from the time the slot last stored in its Update, at most about a frame old. Without
    // a skip table the price is 0.
    const int32_t price = table != nullptr ? table->GetSkipCostFromMilliseconds(slot->timeLeftMs) : 0;
    // Without enough hard currency nothing is sent, and the slot keeps waiting.
    if (!Game::CanAfford(Wallet::HardCurrencyDescId, price)) return;
    SkipSlotWithRC(*slot, price);
    // Cleared at once, without waiting for the server, which stops the countdowns of both the slot
    // and the window.
    slot->isOnDeclineCooldown = false;
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    const engine::Handle<OrderboardUi> self(this);
    ui->AddTimeDelayedAction(
        [self] {
            OrderboardUi* window = self.Get();
            // Looks the selection up again after the delay, since the server's answer may have
            // rebuilt the slots by then. The details shown come from whichever slot is selected at
            // that moment.
            OrderboardSlot* selected = window != nullptr ? window->currentlySelectedSlot.Get() : nullptr;
            if (selected == nullptr) return;
            window->OpenDetailsPanel();
            window->SetupSelectedSlotRequirements(selected->SlotInfo(), selected->slotIndex);
            window->SetupQuestGiverPortrait(selected->SlotInfo());
        },
        0.2f, true);
}

void OrderboardUi::SkipSlotWithRC(OrderboardSlot& slot, int32_t expectedCost) {
    // Remembered until the board's next data arrives; HandleDataChanged then selects this slot
    // again and resets the value to -1.
    skipSlotIndex = slot.slotIndex;
    ModuleSender::SendToServer(protocol::OrderboardSkipSlotCooldownRequestModule(DescId, expectedCost, PositionOf(slot)));
}

void OrderboardUi::DeclineSlot(OrderboardSlot& slot) {
    skipSlotIndex = slot.slotIndex;
    ModuleSender::SendToServer(protocol::OrderboardDeclineSlotRequestModule(DescId, PositionOf(slot)));
}

void OrderboardUi::OnOrderDelivered() {
    PlayDeliveryEffect();
    // The cooldown is worked out from this time, so it has to be set before the button is updated.
    // It survives closing the window, and reopening soon afterwards continues the same cooldown.
    timeLastDelivery = engine::Time::realtimeSinceStartup();
    UpdateButtonCooldownState();
}

void OrderboardUi::PlayDeliveryEffect() {
    const auto desc = Desc();
    if (desc == nullptr || !desc->SpawnEffectOnDelivery || desc->DeliveryEffectPrefab.empty()) return;
    // The effect appears at the world origin unless the desc places it at the order board and the
    // building's view still exists.
    engine::Vector3 at{0.0f, 0.0f, 0.0f};
    if (desc->DeliveryEffectSpawnLocation == DeliveryEffectSpawnLocation::Orderboard)
        if (ObjView* building = UiBuildingView.Get()) at = building->transform()->position();
    engine::GameObject* effect = desc->DeliveryEffectPrefab.Instantiate(at, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    UiManager* ui = Game::UI().Get();
    if (effect == nullptr || ui == nullptr) return;
    const engine::Handle<engine::GameObject> made(effect);
    // The window closes right after a delivery, so the UI manager keeps the timer. The callback
    // holds a handle to the effect and not the window, and does nothing if the effect is already
    // gone after 5 seconds.
    ui->AddTimeDelayedAction(
        [made] {
            engine::GameObject* still = made.Get();
            if (still == nullptr) return;
            engine::Debug::Log("OrderboardUi: the delivery effect " + still->name() + " ends");
            engine::Object::Destroy(still);
        },
        5.0f);
}

void OrderboardUi::SetCollectButtonToNormalState() {
    // The first opening resets the button before the window has woken up and read its text.
    if (locaTextShipIt.empty()) locaTextShipIt = Loca::GetExternal("orderboards.button.shipit");
    // Puts back all three things the cooldown changes: text, fill and whether the button can be
    // pressed.
    if (collectButtonText) collectButtonText->SetText(locaTextShipIt);
    if (collectButtonImageColored) collectButtonImageColored->SetFillAmount(1.0f);
    if (collectButton) collectButton->SetInteractable(true);
}

void OrderboardUi::UpdateButtonCooldownState() {
    const float now = engine::Time::realtimeSinceStartup();
    const float progress =
        ButtonCooldownTime <= 0.0f ? 1.0f : std::clamp((now - timeLastDelivery) / ButtonCooldownTime, 0.0f, 1.0f);
    if (progress >= 1.0f) {
        SetCollectButtonToNormalState();
        return;
    }
    // An earlier tween would go on writing to the same button, so it is cancelled before a new one
    // starts. An id of 0 means none is running.
    if (buttonCooldownTweenId != 0) engine::TweenManager::Cancel(buttonCooldownTweenId);
    const engine::Handle<OrderboardUi> self(this);
    const auto step = [self](float value) {
        OrderboardUi* window = self.Get();
        if (window == nullptr) return;
        // Whole seconds, rounded down: with a 4 second cooldown, 0.25 shows 3 and 0.5 shows 2.
        const auto seconds = static_cast<int32_t>((1.0f - value) * window->ButtonCooldownTime);
        if (window->collectButtonText)
            window->collectButtonText->SetText(
                LocalizableString("orderboards.wait.ready_in", "seconds", seconds, false).ToString());
        if (window->collectButtonImageColored) window->collectButtonImageColored->SetFillAmount(value);
        if (window->collectButton) window->collectButton->SetInteractable(false);
    };
    // Applied once directly, so the button is locked and labelled before the tween takes its first
    // step.
    step(progress);
    engine::Tween& tween = engine::TweenManager::Value(this, progress, 1.0f, (1.0f - progress) * ButtonCooldownTime, step);
    tween.SetOnComplete([self] {
        if (OrderboardUi* window = self.Get()) {
            // The id is cleared when the tween ends, so a later update does not cancel a finished
            // one.
            window->buttonCooldownTweenId = 0;
            window->SetCollectButtonToNormalState();
        }
    });
    buttonCooldownTweenId = tween.id();
}

void OrderboardUi::UpdateRewardProgress() {
    if (!progressRewardTransform || !data) return;
    const int32_t index = data->progressRewardIndex;
    const auto desc = Desc();
    // A negative index means the board has no progress reward at the moment, so the whole bar is
    // hidden. This test also has to precede the cast to an unsigned type below, where -1 would
    // become a huge number.
    if (index < 0 || desc == nullptr) {
        progressRewardTransform->SetActive(false);
        return;
    }
    if (static_cast<std::size_t>(index) >= desc->progressRewards.size()) {
        engine::Debug::LogError("UpdateRewardProgress: rewardIndex(" + std::to_string(index) +
                                ") higher than set up progress rewards(" + std::to_string(desc->progressRewards.size()) +
                                ") for orderboard(" + std::to_string(DescId) + "):  - Client-Server balancing mismatch?");
        progressRewardTransform->SetActive(false);
        return;
    }
    const OrderboardProgressRewardEntry& entry = desc->progressRewards[static_cast<std::size_t>(index)];
    if (progressRewardProgressText)
        progressRewardProgressText->SetText(LocalizableString("orderboards.progress.ordercount", false, "progresscount",
                                                              data->progressCount, "progressrequired",
                                                              entry.progressRequirement)
                                                .ToString());
    if (progressRewardSlider) {
        // The maximum is set first, so that the new value is applied against the new range.
        progressRewardSlider->SetMaxValue(static_cast<float>(entry.progressRequirement));
        progressRewardSlider->SetValue(static_cast<float>(data->progressCount));
    }
    // Dividers are rebuilt when the requirement differs from their number. A requirement of 5
    // makes 5 objects, the last with its image switched off because it would sit at the end of the
    // bar, leaving 4 visible lines between 5 parts. The hidden one is still in the list, so the
    // count matches next time.
    if (static_cast<int32_t>(progressRewardDividerList.size()) != entry.progressRequirement) {
        for (const auto& divider : progressRewardDividerList)
            if (engine::GameObject* old = divider.Get()) engine::Object::Destroy(old);
        progressRewardDividerList.clear();
        for (int32_t i = 0; i < entry.progressRequirement && !progressRewardDividerPrefab.empty(); ++i) {
            engine::GameObject* divider = progressRewardDividerPrefab.Instantiate(progressRewardDividerTransform.Get());
            if (divider == nullptr) continue;
            progressRewardDividerList.emplace_back(divider);
            if (i + 1 == entry.progressRequirement)
                if (auto* image = divider->GetComponent<engine::Image>()) image->SetEnabled(false);
        }
    }
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto chest = frontEnd != nullptr ? frontEnd->DesignDB().GetById<ChestDesc>(entry.chestDescId) : nullptr;
    // Without the chest's desc the gift picture and the tooltip rows stay as they were, while the
    // progress itself is still shown.
    if (progressRewardGiftImage && chest != nullptr) progressRewardGiftImage->SetSprite(chest->BigIcon);
    if (chest != nullptr)
        UiUtils::DisplayRewardPoolContent<TooltipGiftboxEntryUi>(
            chest->rewardPools, tooltipRewardEntryPrefab, tooltipRewardEntryContainer.Get(),
            [](TooltipGiftboxEntryUi& row, engine::SpriteRef icon) { row.SetIcon(std::move(icon)); },
            [](TooltipGiftboxEntryUi& row, const std::string& text) { row.SetText(text); });
    progressRewardTransform->SetActive(true);
}

engine::SpriteRef OrderboardUi::GetEventHeader() const { return Game::Events().GetOrderboardHeader(DescId); }

void OrderboardUi::HandleDataChanged(int32_t orderboardDescId) {
    // The event goes out for all boards, and this window follows the one it shows.
    if (orderboardDescId != DescId) return;
    const protocol::OrderboardModule* latest = Game::Orderboards().GetOrderboardData(DescId);
    if (latest == nullptr) return;
    // Must be stored before RefreshState, which unpacks its slots from data.
    data = *latest;
    orderboardSlotsEntries = OrdersHelper::UnpackSlotsFromServer(latest->orders);
    RefreshState();
    // After a skip or a decline in slot 2 this selects slot 2 of the new widgets, so the player
    // stays on that order. It has to follow the refresh, which made those widgets.
    if (skipSlotIndex >= 0) {
        SelectOrderByIndex(skipSlotIndex);
        skipSlotIndex = -1;
    }
}

// Held amounts have changed, so the "held/required" texts and done marks may be out of date;
// rebuilding the slots and selecting again renews them all.
void OrderboardUi::HandleStorageDataChanged() { RefreshState(); }

// Gives the place a reward starts from. Null comes back for an index out of range, which is
// logged, and also for a slot whose widget is gone, so callers must check the result.
engine::Transform* OrderboardUi::GetRewardStartAnchor(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= orderboardSlots.size()) {
        engine::Debug::LogError("Requesting slot with index " + std::to_string(index) +
                                " from OrderboardUi, but this slot is out of bounds!");
        return nullptr;
    }
    OrderboardSlot* slot = orderboardSlots[static_cast<std::size_t>(index)].Get();
    return slot != nullptr ? slot->transform() : nullptr;
}

bool OrderboardUi::IsRewardSourceActive(int index) {
    // Checks the range alone: an index can pass here although its widget is missing, in which case
    // GetRewardStartAnchor still gives null.
    return index >= 0 && static_cast<std::size_t>(index) < orderboardSlots.size();
}

}  // namespace tolvan
