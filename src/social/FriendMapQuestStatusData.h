#pragma once

#include <cstdint>
#include <set>

namespace tolvan {

// Payload of `FriendDailyQuestStatusReceived`: which friends finished the daily map quest
// of one scene group.
struct FriendMapQuestStatusData {
    int32_t SceneGroupDescId = 0;
    std::set<int64_t> questCompletedFriendIdSet;

    bool HasCompletedDailyQuest(int64_t friendId) const { return questCompletedFriendIdSet.count(friendId) != 0; }
};

}  // namespace tolvan
