#pragma once

#include <cstdint>

#include "protocol/RewardListResponseModule.h"

namespace tolvan {

// Turns the server's reward lists into granted rewards for the player.
class RewardResponseHandler {
public:
    RewardResponseHandler() = delete;

    // Posts `RewardReceived` for a non-empty list; nothing happens while the player's
    // avatar does not exist.
    static void HandleResponse(const protocol::RewardListResponseModule& response);

    // How many lists were granted (diagnostics and tests).
    static inline int32_t HandledLists = 0;
};

}  // namespace tolvan
