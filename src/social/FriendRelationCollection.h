#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "protocol/FriendExpGainedResponseModule.h"
#include "protocol/FriendExpListResponseModule.h"
#include "social/FriendRelation.h"

namespace tolvan {

// The friendship experience with each other player, by player id.
class FriendRelationCollection {
public:
    FriendRelationCollection() = default;

    // Replaces the relations (a player sent twice is logged, the first kept); posts
    // `OnFriendRelationSet` per relation.
    void SetFriendRelations(const protocol::FriendExpListResponseModule& response);
    // Applies one gain (the relation is created at 0 when missing). The server no longer
    // sends gains, so one is logged as a warning; it is still shown through
    // `OnFriendXpGained`, the one road to the friendship bar.
    void AddFriendExp(const protocol::FriendExpGainedResponseModule& response);

    std::shared_ptr<FriendRelation> GetFriendRelation(int64_t playerId) const;
    int32_t GetFriendExp(int64_t playerId) const;

    std::map<int64_t, std::shared_ptr<FriendRelation>> relations;
};

}  // namespace tolvan
