#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "protocol/OrderboardListResponseModule.h"
#include "protocol/OrderboardProgressRewardResponseModule.h"
#include "protocol/RewardChestResponseModule.h"

namespace tolvan {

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

    std::map<int32_t, protocol::OrderboardModule> Boards;
    std::map<int32_t, int32_t> ProgressChests;  // board desc id -> chest desc id
    std::vector<protocol::RewardChestResponseModule> QueuedChests;
};

}  // namespace tolvan
