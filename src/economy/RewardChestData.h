#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "economy/RewardData.h"

namespace tolvan {

// One chest waiting for its screen: the chest's desc and its contents in the server's order.
class RewardChestData {
public:
    int32_t ChestDescId = 0;
    std::vector<tolvan::RewardData> RewardData;

    // Queues the chest screen; the window's feature installs it (the screen lives above the
    // features that receive chests). Unset, a chest is logged and shown nowhere.
    static std::function<void(const RewardChestData&)>& EnqueueScreen();
    static void Enqueue(const RewardChestData& data);
};

}  // namespace tolvan
