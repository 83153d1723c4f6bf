#pragma once

#include <cstdint>
#include <vector>

namespace tolvan {

// Payload of `FriendDailyQuestStatusReceived`.
struct FriendMapQuestStatusData {
    int32_t SceneGroupDescId = 0;
    std::vector<int64_t> FriendPlayerIds;  // sorted, each once
};

}  // namespace tolvan
