#pragma once

#include <cstdint>
#include <vector>

namespace tolvan {

struct LevelScalingValue {
    int32_t level = 0;
    int32_t value = 0;
};

// A value that changes with the player's level, as steps ordered by rising level. Every
// lookup in an empty table gives 0 (or -1 for the next unlock level).
class LevelScalingValues {
public:
    LevelScalingValues() = default;
    explicit LevelScalingValues(std::vector<LevelScalingValue> values_) : values(std::move(values_)) {}

    std::vector<LevelScalingValue> values;

    // The value of the highest step reached at that level; 0 below the first step.
    int32_t GetLimitForLevel(int32_t level) const;
    // The level of the last step whose value is at most the limit; 0 when none.
    int32_t GetLevelForLimit(int32_t limit) const;
    // The first step level at or above the level; -1 when none.
    int32_t GetNextUnlockLevel(int32_t level) const;
    // How much the value grows at exactly `newLevel`; 0 when no step lies there.
    int32_t GetIncreaseWithLevel(int32_t previousLevel, int32_t newLevel) const;
    bool IsFirstUnlockLevel(int32_t level) const;
};

}  // namespace tolvan
