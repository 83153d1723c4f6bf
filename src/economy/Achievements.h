#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "protocol/AchievementCounterResponseModule.h"
#include "protocol/AchievementListResponseModule.h"

namespace tolvan {

// The achievement counters by desc id and the completed achievements.
class Achievements {
public:
    Achievements() = default;

    // Replaces all counters and the completed set; posts `OnAchievementsUpdated`.
    void UpdateAll(const protocol::AchievementListResponseModule& response);
    // Sets one counter; posts `OnAchievementsSingleUpdate` with the desc id.
    void UpdateSingle(const protocol::AchievementCounterResponseModule& response);

    int32_t GetCounter(int32_t descId) const;

    std::map<int32_t, int32_t> Counters;
    std::set<int32_t> Completed;
};

}  // namespace tolvan
