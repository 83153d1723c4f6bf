#pragma once

#include <cstdint>
#include <string>

#include "protocol/FriendReferralResponseModule.h"

namespace tolvan {

// The player's referral code and milestone.
class FriendReferralData {
public:
    FriendReferralData() = default;

    // Stores code, milestone and whether a code can be entered; posts
    // `OnFriendEnteredReferralCode`.
    void Update(const protocol::FriendReferralResponseModule& response);

    // The server still takes a code from this player.
    bool CanEnterCode = false;
    // How many players entered this player's code.
    int32_t ReferredByCount = 0;
    std::string MyCode;
};

}  // namespace tolvan
