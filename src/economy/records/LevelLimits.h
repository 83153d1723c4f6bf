#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tolvan {

struct LevelLimit {
    int32_t level = 0;
    int32_t limit = 0;
    int32_t secondLimit = 0;
};

// A limit that grows with the player's level: the entry of the highest level reached counts.
// Every lookup gives 0 (or none) for an empty table.
struct LevelLimits {
    std::vector<LevelLimit> limits;  // ascending level

    // 0 below the first entry and without entries.
    int32_t GetLimitForLevel(int32_t level) const;
    int32_t GetSecondLimitForLevel(int32_t level) const;
    // The level of the last entry whose limit is at most the given one; 0 when none.
    int32_t GetLevelForLimit(int32_t limit) const;
    // The first level at or above the given one that has an entry; -1 when none.
    int32_t GetNextUnlockLevel(int32_t level) const;
    bool IsFirstUnlockLevel(int32_t level) const;
    std::optional<LevelLimit> GetFirstLevelLimit() const;
    // A table of one entry at level 0 or of limit 0 says nothing worth a level-up line.
    bool ShouldHideInLevelUp() const;
    // How much the limit grows at `newLevel`: that entry's limit less the one before it.
    // Only the entry at `newLevel` counts; `previousLevel` is not read.
    int32_t GetIncreaseWithLevel(int32_t previousLevel, int32_t newLevel) const;

private:
    const LevelLimit* LastReached(int32_t level) const;
};

}  // namespace tolvan
