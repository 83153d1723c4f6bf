#pragma once

#include <cstdint>

#include "protocol/SetFreeNameChangeResponseModule.h"

namespace tolvan {

// The signed-in player's account facts.
class Account {
public:
    Account() = default;

    // Copies the server's free-name-change flag.
    void UpdateFreeNameChange(const protocol::SetFreeNameChangeResponseModule& message) {
        HasFreeNameChange = message.freeNameChange;
    }

    int64_t MyPlayerId = 0;  // 0 until the login answer stores the server's entity id
    bool IsFirstSession = false;
    bool HasFreeNameChange = false;
};

}  // namespace tolvan
