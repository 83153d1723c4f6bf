/*
 * Works out order rules from the quest record, the player's holdings and the server clock, without
 * keeping any state. The shipment checks read a reset timestamp of -1 as no reset set, and
 * otherwise treat the reset as reached 1000 ms early. The open and cooldown checks are not exact
 * opposites, so callers must pick the one they mean.
 */
#include "orders/OrdersHelper.h"

#include "core/Game.h"
#include "net/time/ServerTime.h"
#include "quests/records/CounterCondition.h"
#include "quests/records/QuestDesc.h"
#include "ui/widgets/IconTextUi.h"

namespace tolvan {

bool OrdersHelper::OrderConditionsMet(const QuestDesc* questDesc) {
    if (questDesc == nullptr) return false;
    // An order without conditions passes the loop untouched and counts as met.
    for (std::size_t i = 0; i < questDesc->conditions.size(); ++i) {
        const Condition* condition = questDesc->ConditionAt(static_cast<int>(i));
        // Goods are counted from what the player holds; any other objective of an order is
        // met only once the server says so, which an order never needs.
        if (condition == nullptr || condition->conditionType != ConditionTypes::ItemSilo) return false;
        if (!OrderConditionMet(questDesc, static_cast<int32_t>(i))) return false;
    }
    return true;
}

bool OrdersHelper::OrderConditionMet(const QuestDesc* questDesc, int32_t conditionIndex) {
    const Condition* condition = questDesc != nullptr ? questDesc->ConditionAt(conditionIndex) : nullptr;
    if (condition == nullptr || condition->conditionType != ConditionTypes::ItemSilo) return false;
    // Holding exactly the target count is enough.
    return Game::GetOwnedAmount(TargetDescIdOf(condition)) >= TargetCountOf(condition);
}

Price OrdersHelper::GetPriceOfFulfillingQuest(const QuestDesc& questDesc) {
    std::vector<DescAmount> sums;
    for (const DescAmount& item : questDesc.GetRequiredItems()) {
        // A linear search in a vector keeps the goods in order of first appearance, which a sorted
        // map would lose. For example, 2 of item 7, 1 of item 9 and 3 of item 7 become 5 of item 7
        // and 1 of item 9.
        auto found = std::find_if(sums.begin(), sums.end(), [&](const DescAmount& sum) { return sum.descId == item.descId; });
        if (found != sums.end()) found->amount += item.amount;
        else sums.push_back(item);
    }
    return Price::CreatePrice(sums);
}

std::vector<OrderboardBuildingSlotEntry> OrdersHelper::UnpackSlotsFromServer(
    const protocol::List<protocol::OrderboardSlotEntryModule>& slots) {
    std::vector<OrderboardBuildingSlotEntry> unpacked;
    unpacked.reserve(slots.size());
    for (const protocol::OrderboardSlotEntryModule& slot : slots)
        unpacked.emplace_back(slot.questDescId, slot.cooldownEndTimestamp, slot.finished, slot.canDecline);
    return unpacked;
}

bool OrdersHelper::IsShipmentsStandOpen(const std::vector<OrderboardBuildingSlotEntry>& unlockedSlots,
                                        int64_t resetTimestamp) {
    // With a reset at 50000 the stand counts as closed from 49000 on, even if orders are still
    // unfinished.
    if (resetTimestamp != -1 && ServerTime::GetCurrentServerTime() + 1000 >= resetTimestamp) return false;
    if (unlockedSlots.empty()) return false;
    return std::any_of(unlockedSlots.begin(), unlockedSlots.end(),
                       [](const OrderboardBuildingSlotEntry& slot) { return !slot.Finished; });
}

bool OrdersHelper::IsShipmentsStandOpen(const protocol::List<protocol::OrderboardSlotEntryModule>& unlockedSlots,
                                        int64_t resetTimestamp) {
    // Converts to the client's slots so that the rule itself stands in one place only.
    return IsShipmentsStandOpen(UnpackSlotsFromServer(unlockedSlots), resetTimestamp);
}

bool OrdersHelper::IsShipmentsOnCooldown(const protocol::OrderboardModule& module) {
    if (module.resetTimestamp == -1) return false;
    // One unfinished order is enough to rule out a cooldown; an empty order list gets past this
    // loop.
    for (const protocol::OrderboardSlotEntryModule& order : module.orders)
        if (!order.finished) return false;
    // With a reset at 50000 the cooldown lasts through 48999. At 49000 it is over, yet the check
    // above still reports the stand as closed.
    return ServerTime::GetCurrentServerTime() + 1000 < module.resetTimestamp;
}

void OrdersHelper::SetRewards(const QuestDesc& quest, IconTextUi* firstReward, IconTextUi* secondReward) {
    IconTextUi* widgets[] = {firstReward, secondReward};
    for (std::size_t i = 0; i < 2; ++i) {
        if (widgets[i] == nullptr) continue;
        // With a single reward, index 1 fails this test and the second widget is hidden. Rewards
        // beyond the second are not shown.
        const bool hasReward = i < quest.rewards.size();
        widgets[i]->gameObject()->SetActive(hasReward);
        if (hasReward) widgets[i]->SetIconAndText(quest.rewards[i], false);
    }
}

}  // namespace tolvan
