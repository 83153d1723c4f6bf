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

    std::string Code;
    int32_t Milestone = 0;
    bool CanEnterCode = false;
};

}  // namespace tolvan
