#pragma once

// The order rules every order window shares: whether an order can be delivered from what the
// player holds, what its goods cost, and whether a shipment stand is open.

#include <cstdint>
#include <vector>

#include "economy/records/Price.h"
#include "orders/OrderboardBuildingSlotEntry.h"
#include "protocol/OrderboardModule.h"

namespace tolvan {

class IconTextUi;
class QuestDesc;

class OrdersHelper {
public:
    // Every condition of the order is met by what the player holds; false for no desc.
    static bool OrderConditionsMet(const QuestDesc* questDesc);
    // Condition `conditionIndex` is an item-silo condition whose goods the player holds.
    static bool OrderConditionMet(const QuestDesc* questDesc, int32_t conditionIndex);
    // All goods of the order, one entry an item at the place it first appears.
    static Price GetPriceOfFulfillingQuest(const QuestDesc& questDesc);
    static std::vector<OrderboardBuildingSlotEntry> UnpackSlotsFromServer(
        const protocol::List<protocol::OrderboardSlotEntryModule>& slots);
    static bool IsShipmentsStandOpen(const std::vector<OrderboardBuildingSlotEntry>& unlockedSlots,
                                     int64_t resetTimestamp);
    static bool IsShipmentsStandOpen(const protocol::List<protocol::OrderboardSlotEntryModule>& unlockedSlots,
                                     int64_t resetTimestamp);
    static bool IsShipmentsOnCooldown(const protocol::OrderboardModule& module);
    // The order's first reward on the first widget, its second (if any) on the second; a
    // widget without a reward of its own is hidden.
    static void SetRewards(const QuestDesc& quest, IconTextUi* firstReward, IconTextUi* secondReward);
};

}  // namespace tolvan
