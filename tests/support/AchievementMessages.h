#pragma once

// The server's achievement messages as the tests of the model and the window build them.

#include <cstdint>
#include <utility>
#include <vector>

#include "protocol/AchievementListResponseModule.h"

namespace tolvan::testing {

inline protocol::AchievementModule Counter(int32_t descId, int32_t counter) {
    protocol::AchievementModule module;
    module.descId = descId;
    module.counter = counter;
    return module;
}

inline protocol::AchievementListResponseModule AchievementList(std::vector<protocol::AchievementModule> counters,
                                                               std::vector<int32_t> completed) {
    protocol::AchievementListResponseModule list;
    list.counters = std::move(counters);
    list.completedAchievements = std::move(completed);
    return list;
}

}  // namespace tolvan::testing
