#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "protocol/OrderboardListResponseModule.h"
#include "protocol/OrderboardProgressRewardResponseModule.h"
#include "protocol/RewardChestResponseModule.h"

namespace tolvan {

class IOrderboardWindow;
class OrderboardDesc;
class SkipTimersDesc;

// The order boards by desc id, their progress chests and the chest rewards to show.
class Orderboards {
public:
    Orderboards() = default;

    // Replaces all boards (a board sent twice keeps the first, logged), posting
    // `OnOrderboardDataChanged` per board with its desc id and `OrderboardDataChanged` once.
    void UpdateData(const protocol::OrderboardListResponseModule& message);
    // Stores the chest desc id for the board and posts `OrderboardProgressRewardReceived`
    // with the board's desc id.
    void ProgressRewardReceived(const protocol::OrderboardProgressRewardResponseModule& message);
    // Keeps the chest and queues its screen with the rewards in the server's order.
    void HandleRewardChestResponse(const protocol::RewardChestResponseModule& message);

    // The board's latest data; null when the last list did not hold it.
    const protocol::OrderboardModule* GetOrderboardData(int32_t orderboardDescId) const;
    // Whether an open order of the board can be delivered now from what the player holds.
    bool IsAnyOrderComplete(int32_t orderboardDescId) const;
    // Hands the board's data to its window and opens it; false without data.
    bool OpenUi(int32_t orderboardDescId, IOrderboardWindow& window) const;
    // The event table for an event's board, else the generic one.
    static std::shared_ptr<SkipTimersDesc> GetSkipTimersDesc(int32_t orderboardDescId);
    static std::shared_ptr<OrderboardDesc> GetOrderboardDesc(int32_t orderboardDescId);

    // Whether a board list has arrived.
    bool Initialized = false;

    std::map<int32_t, protocol::OrderboardModule> Boards;
    std::map<int32_t, int32_t> ProgressChests;  // board desc id -> chest desc id
    std::vector<protocol::RewardChestResponseModule> QueuedChests;
};

}  // namespace tolvan
