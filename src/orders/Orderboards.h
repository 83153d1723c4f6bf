#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "protocol/OrderboardListResponseModule.h"
#include "protocol/OrderboardProgressRewardResponseModule.h"
#include "protocol/RewardChestResponseModule.h"

namespace tolvan {

class IOrderboardWindow;
class OrderboardDesc;
class QuestDesc;
class SkipTimersDesc;

// The order boards by desc id, their progress chests and the chest rewards to show.
class Orderboards {
public:
    Orderboards() = default;

    // Replaces all boards (a board sent twice keeps the first, logged), posting
    // `OnOrderboardDataChanged` per board with its desc id and `OrderboardDataChanged` once.
    void UpdateData(const protocol::OrderboardListResponseModule& message);
    // Stores the chest desc id for the board (replacing an older one), posts
    // `OrderboardProgressRewardReceived` with the board's desc id and then claims what no
    // listener took, so a chest nobody waits for never lingers.
    void ProgressRewardReceived(const protocol::OrderboardProgressRewardResponseModule& message);
    // The board's stored progress chest, removed; -1 when none is stored.
    int32_t ClaimProgressReward(int32_t orderboardDescId);
    // Queues the chest's screen with the rewards in the server's order: at once, or when the
    // chest's reservation is released.
    void HandleRewardChestResponse(const protocol::RewardChestResponseModule& message);
    // Holds back the screen of that chest until ExecuteRewardChestResponseHandler. A second
    // reservation of an id replaces the first; a screen that waited in it shows at once.
    void RegisterRewardChestResponseHandler(int32_t chestDescId);
    // Ends the chest's reservation and shows its screen when the response has arrived.
    void ExecuteRewardChestResponseHandler(int32_t chestDescId);
    // Drops every reservation, showing the screens that waited in them: a scene change
    // ends the figures that would have released them.
    void ReleaseRewardChestResponseHandlers();

    // The board's latest data; null when the last list did not hold it.
    const protocol::OrderboardModule* GetOrderboardData(int32_t orderboardDescId) const;
    // Whether an open order of the board can be delivered now from what the player holds.
    bool IsAnyOrderComplete(int32_t orderboardDescId) const;
    // Whether the quest sits unfinished and out of its cooldown in a slot of some board; a
    // shipment counts only while the first closed stand met has not ended the walk.
    bool IsQuestDescActive(const QuestDesc& questDesc) const;
    // Hands the board's data to its window and opens it; false without data. A closed
    // shipment stand shows the trader's wait popup instead and answers false.
    bool OpenUi(int32_t orderboardDescId, IOrderboardWindow& window) const;
    // Asks the server to end the trader's wait at the price shown; with too few gems the
    // shop opens instead and nothing is sent.
    void SkipResetTime(const OrderboardDesc& desc, int32_t expectedSkipCost) const;
    // The event table for an event's board, else the generic one.
    static std::shared_ptr<SkipTimersDesc> GetSkipTimersDesc(int32_t orderboardDescId);
    static std::shared_ptr<OrderboardDesc> GetOrderboardDesc(int32_t orderboardDescId);

    // Whether a board list has arrived.
    bool Initialized = false;

    // The trader's wait popup of a closed stand, and the gems shop; the order windows'
    // feature connects both.
    static inline std::function<void(const OrderboardDesc&, const protocol::OrderboardModule&)> ShowTraderWaitPopup;
    static inline std::function<void()> OpenPremiumShop;

    std::map<int32_t, protocol::OrderboardModule> Boards;
    std::map<int32_t, int32_t> progressRewardData;  // board desc id -> chest desc id
    // Chest desc id -> the screen that waits for its release (empty until the response).
    std::map<int32_t, std::function<void()>> chestRewardHandlers;
    std::vector<protocol::RewardChestResponseModule> QueuedChests;
};

}  // namespace tolvan
