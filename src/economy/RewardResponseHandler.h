#pragma once

#include <cstdint>
#include <vector>

#include "protocol/RewardListResponseModule.h"

namespace tolvan {

class RewardData;

// Turns the server's reward lists into granted rewards for the player.
class RewardResponseHandler {
public:
    RewardResponseHandler() = delete;

    // Posts `RewardReceived` for a non-empty list; nothing happens while the player's
    // avatar does not exist.
    static void HandleResponse(const protocol::RewardListResponseModule& response);

    // Sums a reward into the record of the same desc already in the list, else appends it;
    // the first record keeps its source, effect and slot.
    static void AddGrouped(std::vector<RewardData>& grouped, const RewardData& reward);

    // How many lists were granted (diagnostics and tests).
    static inline int32_t HandledLists = 0;
};

}  // namespace tolvan
