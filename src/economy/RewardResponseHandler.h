#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "protocol/RewardListResponseModule.h"

namespace tolvan {

class RewardData;

// Turns the server's reward lists into what the player sees: currencies, energy and
// experience count into their head-up counters, items fly to the storage button, other
// kinds open the item popup. Balances and storage change only by their own messages.
class RewardResponseHandler {
public:
    RewardResponseHandler() = delete;

    // Posts `RewardReceived` for a non-empty list; nothing happens while the player's
    // avatar does not exist.
    static void HandleResponse(const protocol::RewardListResponseModule& response);

    // One record per desc, in order of first appearance; see AddGrouped.
    static std::vector<RewardData> GetGroupedRewards(const std::vector<RewardData>& rewards);
    // Sums a reward into the record of the same desc already in the list, else appends it;
    // the first record keeps its source, effect and slot.
    static void AddGrouped(std::vector<RewardData>& grouped, const RewardData& reward);

    // Each record in order reaches the currency bars through the wallet.
    static void HandleCurrencyRewards(const std::vector<RewardData>& rewards, bool levelUp);
    static void HandleEnergyAndExp(const std::vector<RewardData>& rewards, bool levelUp);
    static void HandleItemRewards(const std::vector<RewardData>& rewards);
    // The display of one reward by its kind; the chest screen reveals its contents with it.
    static void HandleRewardDataVisuals(const RewardData& reward, bool levelUpReward);

    // The amount a harvestable object's own drop icon carries: at least 1. A divisor of 0
    // or less (a broken record) keeps the amount rather than dividing by it.
    static int32_t OverrideDropAmount(int32_t amount, float overrideDropDivisor);

    // The loot effect of the object a reward list names as its source; the harvesting
    // feature installs it (harvestables play their drop effect).
    static std::function<void(int32_t sourceObjectId)>& SourceLootEffect();

    // The objects the list being handled came from; each plays its loot effect once.
    static inline std::set<int32_t> sourceIdSet;

    // How many lists were granted (diagnostics and tests).
    static inline int32_t HandledLists = 0;
};

}  // namespace tolvan
