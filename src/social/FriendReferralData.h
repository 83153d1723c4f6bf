#pragma once

namespace tolvan {

// The player's referral code and milestone.
class FriendReferralData {
public:
    FriendReferralData() = default;
};

}  // namespace tolvan
