/*
 * Looks up limits in a table whose rows each take effect at a level. The rows must be sorted by
 * ascending level, because the searches stop at the first row that fits.
 */
#include "economy/records/LevelLimits.h"

#include <algorithm>

namespace tolvan {

// Returns the row in force at the level, or null before the first one. The pointer leads into
// `limits` and lasts only while the table is unchanged.
const LevelLimit* LevelLimits::LastReached(int32_t level) const {
    const LevelLimit* found = nullptr;
    for (const LevelLimit& entry : limits) {
        if (entry.level > level) break;
        found = &entry;
    }
    return found;
}

int32_t LevelLimits::GetLimitForLevel(int32_t level) const {
    const LevelLimit* entry = LastReached(level);
    return entry != nullptr ? entry->limit : 0;
}

int32_t LevelLimits::GetSecondLimitForLevel(int32_t level) const {
    const LevelLimit* entry = LastReached(level);
    return entry != nullptr ? entry->secondLimit : 0;
}

// The scan runs to the end, so the last fitting row wins: limits 10, 20, 20 at levels 1, 5, 8 give
// level 8 for limit 20.
int32_t LevelLimits::GetLevelForLimit(int32_t limit) const {
    int32_t found = 0;
    for (const LevelLimit& entry : limits)
        if (entry.limit <= limit) found = entry.level;
    return found;
}

// A level with its own row returns itself. With rows at 1, 5 and 10, level 5 gives 5, 6 gives 10
// and 11 gives -1.
int32_t LevelLimits::GetNextUnlockLevel(int32_t level) const {
    const auto next =
        std::find_if(limits.begin(), limits.end(), [level](const LevelLimit& entry) { return entry.level >= level; });
    return next != limits.end() ? next->level : -1;
}

bool LevelLimits::IsFirstUnlockLevel(int32_t level) const { return !limits.empty() && limits.front().level == level; }

std::optional<LevelLimit> LevelLimits::GetFirstLevelLimit() const {
    if (limits.empty()) return std::nullopt;
    return limits.front();
}

bool LevelLimits::ShouldHideInLevelUp() const {
    return limits.size() == 1 && (limits.front().level == 0 || limits.front().limit == 0);
}

// Measures against the row before, not the previous level. With limit 10 at level 1 and 15 at
// level 5, level 5 gives 5, level 1 gives 10, and level 4, having no row, gives 0.
int32_t LevelLimits::GetIncreaseWithLevel(int32_t /*previousLevel*/, int32_t newLevel) const {
    for (std::size_t i = 0; i < limits.size(); ++i) {
        if (limits[i].level != newLevel) continue;
        const int64_t before = i == 0 ? 0 : limits[i - 1].limit;
        return static_cast<int32_t>(std::clamp<int64_t>(int64_t{limits[i].limit} - before, INT32_MIN, INT32_MAX));
    }
    return 0;
}

}  // namespace tolvan
