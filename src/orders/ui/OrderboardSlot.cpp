/*
 * Turns one slot entry into a visible order and decides from its cooldown whether it is open or
 * waiting. Setup does this work and runs again on selection and on board data changes, each time
 * from the stored entry. A wait is ended by a delayed action held by the UI manager, while Update
 * keeps the remaining time current for the countdown text and for the window's skip price. Calls
 * also go back to the window, to choose its panel and fill its details, so SetOrderboard and the
 * two cooldown lengths have to be set before the first Setup.
 */
#include "core/util/ExtensionMethods.h"
#include "orders/ui/OrderboardSlot.h"

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "economy/Events.h"
#include "economy/records/EventDesc.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "orders/ui/OrderNotepadRewardItem.h"
#include "orders/ui/OrderboardUi.h"
#include "quests/records/QuestDesc.h"
#include "ui/kernel/LockManager.h"
#include "ui/kernel/UiManager.h"
#include "world/assets/TemplateAsset.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

void OrderboardSlot::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<OrderboardSlot>("Tolvan.OrderboardSlot")
            .Base<engine::Component>()
            .Field("activeState", &OrderboardSlot::activeState)
            .Field("skippedState", &OrderboardSlot::skippedState)
            .Field("rewardsContainer", &OrderboardSlot::rewardsContainer)
            .FieldWith("ItemResourcePrefab",
                       [](OrderboardSlot& slot, const nlohmann::json& json, engine::ReadContext& context) {
                           TemplateAsset::ReadField(slot.ItemResourcePrefab, json, context);
                       })
            .Field("slotCooldownText", &OrderboardSlot::slotCooldownText)
            .Field("selected", &OrderboardSlot::selected)
            .Field("completed", &OrderboardSlot::completed)
            .Field("selectButton", &OrderboardSlot::selectButton)
            .Field("eventBonusRewardIcon", &OrderboardSlot::eventBonusRewardIcon);
        return true;
    }();
    (void)registered;
}

void OrderboardSlot::SetOrderboard(OrderboardUi* window) { orderboard = engine::Handle<OrderboardUi>(window); }

void OrderboardSlot::Awake() {
    const engine::Handle<OrderboardSlot> self(this);
    // The board id in the event is ignored: a change on another board also repeats Setup here,
    // with the entry this slot already holds.
    dataChanged = EventSubscription::Listen<TolvanEvent::OnOrderboardDataChanged>(Game::EventBus(), [self](int32_t) {
        if (OrderboardSlot* slot = self.Get()) slot->HandleDataChanged();
    });
}

void OrderboardSlot::OnDestroy() {
    dataChanged.Reset();
    // The delayed action belongs to the UI manager and would outlive the slot, so it is taken back
    // here.
    RemoveEndOfWait();
}

void OrderboardSlot::Setup(const OrderboardBuildingSlotEntry& slot, int32_t index) {
    slotIndex = index;
    slotInfo = slot;
    // Setup runs repeatedly on the same widget; without this the reward rows would pile up.
    ExtensionMethods::DestroyChildren(rewardsContainer.Get());
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto desc = frontEnd != nullptr ? frontEnd->DesignDB().GetById<::tolvan::QuestDesc>(slot.QuestDescId) : nullptr;
    if (desc == nullptr) {
        engine::Debug::LogError("Quest is NULL for quest desc id '" + std::to_string(slot.QuestDescId) +
                                "' in orderboard slot (this should never happen)");
        return;
    }
    // The count and the quest must both be set before the goods loop, since CheckIfCompleted
    // compares the two.
    conditionsMet = 0;
    questDesc = desc;
    OrderboardUi* window = orderboard.Get();
    const int64_t leftMs = slot.CooldownEndTimestamp - ServerTime::GetCurrentServerTime();
    if (leftMs > 0) {
        // Whole seconds, the fraction dropped: 90500 ms left gives 90.
        duration = static_cast<float>(leftMs / 1000);
        // The kind of wait is read from its length. With solvedCooldown 5 and declineCooldown 600,
        // 4 seconds left is the short wait after a solved order, while 300 seconds left is a
        // declined order and switches to the skipped look.
        if (duration <= static_cast<float>(solvedCooldown)) {
            if (window != nullptr) window->OpenTimerPanel();
        } else {
            isOnDeclineCooldown = true;
            // Widened to 64 bits before multiplying, so that long cooldowns do not overflow. An
            // end of 1000000 ms with a declineCooldown of 600 seconds gives a start of 400000 ms.
            startTime = slot.CooldownEndTimestamp - static_cast<int64_t>(declineCooldown) * 1000;
            if (window != nullptr) window->OpenTimerPanel();
            if (activeState) activeState->SetActive(false);
            if (skippedState) skippedState->SetActive(true);
        }
        if (window != nullptr) {
            window->SetupSelectedSlotRequirements(slotInfo, slotIndex);
            window->SetupQuestGiverPortrait(slotInfo);
        }
        // Drops the action of an earlier Setup first, so one slot has at most one pending end of
        // wait.
        RemoveEndOfWait();
        ScheduleEndOfWait();
    }
    const std::vector<DescAmount> required = desc->GetRequiredItems();
    for (const DescAmount& item : required) {
        // Counts goods, not pieces: an order for 5 of one good and 2 of another is complete at a
        // count of 2. The mark is updated after each good, and the last pass decides what stays
        // visible.
        if (Game::GetOwnedAmount(item.descId) >= item.amount) ++conditionsMet;
        CheckIfCompleted();
    }
    for (const DescAmount& reward : desc->rewards) {
        if (!rewardsContainer || ItemResourcePrefab.empty()) break;
        engine::GameObject* made = ItemResourcePrefab.Instantiate(rewardsContainer.Get());
        if (auto* row = made != nullptr ? made->GetComponent<OrderNotepadRewardItem>() : nullptr)
            row->SetupIconAndAmount(DescAmount::GetDescIcon(reward), reward.amount);
    }
    // The bonus mark is only ever shown here: the window builds its slots anew on each refresh.
    RunningEvent* event = Game::Events().GetFirstRunningEventWithOrderboardBonus();
    const auto eventDesc = event != nullptr ? Events::EventDescOf(*event) : nullptr;
    if (eventDesc != nullptr && desc->eventRewardPoolDropAmount > 0) {
        const DescAmount& limit = eventDesc->orderboardRewardLimit;
        // No valid limit means the bonus has no cap. With a limit of 5, the mark shows at 4
        // claimed rewards and no longer at 5.
        const bool belowLimit = !DesignDB::IsValidDescId(limit.descId) || event->ClaimedOrderboardRewardsCount < limit.amount;
        if (belowLimit && eventBonusRewardIcon) {
            eventBonusRewardIcon->gameObject()->SetActive(true);
            eventBonusRewardIcon->SetSprite(eventDesc->OrderboadEventBonusRewardIcon);
        }
    }
}

void OrderboardSlot::ScheduleEndOfWait() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    const engine::Handle<OrderboardSlot> self(this);
    cooldownDelayedAction = ui->AddTimeDelayedAction(
        [self] {
            OrderboardSlot* slot = self.Get();
            if (slot == nullptr) return;
            // The action has run, so the pointer is cleared before anything else and
            // RemoveEndOfWait will not try to remove it later.
            slot->cooldownDelayedAction.reset();
            slot->isOnDeclineCooldown = false;
            if (slot->activeState) slot->activeState->SetActive(true);
            if (slot->skippedState) slot->skippedState->SetActive(false);
            // The done mark is held back during a decline wait, so it is worked out again once the
            // flag is cleared.
            slot->CheckIfCompleted();
        },
        duration, true);
}

void OrderboardSlot::RemoveEndOfWait() {
    if (cooldownDelayedAction == nullptr) return;
    if (UiManager* ui = Game::UI().Get()) ui->RemoveTimeDelayedAction(cooldownDelayedAction);
    cooldownDelayedAction.reset();
}

void OrderboardSlot::OnSelect(engine::BaseEventData& /*eventData*/) {
    // The window's own first choice passes even while interaction is locked, for example by a
    // tutorial. The flag is shared by all slots and is used up by this one selection.
    if (!IsFirstSelect && !Game::LockManager().IsInteractionAllowed(gameObject())) return;
    IsFirstSelect = false;
    SetSelectedMark(true);
    OrderboardUi* window = orderboard.Get();
    if (window == nullptr) return;
    // Must come before OpenDetailsPanel, which reads the current slot to decide whether declining
    // is possible. Setup follows the panel call because it switches to the timer panel if a wait
    // is still running.
    window->SetCurrentlySelectedOrderSlot(this);
    if (!isOnDeclineCooldown) window->OpenDetailsPanel();
    Setup(slotInfo, slotIndex);
    window->SetupSelectedSlotRequirements(slotInfo, slotIndex);
    window->SetupQuestGiverPortrait(slotInfo);
}

void OrderboardSlot::SetSelectedMark(bool shown) {
    if (selected) selected->SetActive(shown);
}

void OrderboardSlot::CheckIfCompleted() {
    if (!completed || questDesc == nullptr) return;
    const auto required = static_cast<int32_t>(questDesc->GetRequiredItems().size());
    // The count must equal the number of required goods, so a quest that asks for nothing counts
    // as complete at 0.
    completed->SetActive(conditionsMet == required && !isOnDeclineCooldown);
}

void OrderboardSlot::HandleDataChanged() { Setup(slotInfo, slotIndex); }

void OrderboardSlot::Update() {
    // Kept at zero or above once the wait is over. The window reads this value to price a skip.
    timeLeftMs = std::max<int64_t>(0, slotInfo.CooldownEndTimestamp - ServerTime::GetCurrentServerTime());
    if (isOnDeclineCooldown) UpdateTimerText(timeLeftMs);
}

void OrderboardSlot::UpdateTimerText(int64_t remaining) {
    // Rewrites the text about once a second instead of each frame. At 59400 ms the stored mark
    // becomes 60000, and the next rewrite comes just below 59000 ms. The absolute difference also
    // catches a wait that has become longer.
    if (std::abs(remaining - currentShownTimeWithSecondsPrecision) <= 1000) return;
    if (slotCooldownText) slotCooldownText->SetText(TimeFormatter::FormatTimeString(remaining, true));
    currentShownTimeWithSecondsPrecision = remaining / 1000 * 1000 + 1000;
}

}  // namespace tolvan
