#pragma once

#include <cstdint>
#include <map>

#include "protocol/FriendExpGainedResponseModule.h"
#include "protocol/FriendExpListResponseModule.h"

namespace tolvan {

// The friendship experience with each friend, by player id.
class FriendRelationCollection {
public:
    FriendRelationCollection() = default;

    // Replaces the totals (a player sent twice is logged, the first kept); posts
    // `OnFriendRelationSet` per friend with the player id.
    void SetFriendRelations(const protocol::FriendExpListResponseModule& response);
    // Adds the amount to one friend's total (created at 0 when missing); the server no
    // longer sends this, so it is logged as a warning.
    void AddFriendExp(const protocol::FriendExpGainedResponseModule& response);

    int32_t GetExp(int64_t playerId) const;

    std::map<int64_t, int32_t> Relations;
};

}  // namespace tolvan
