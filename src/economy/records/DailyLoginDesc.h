#pragma once

#include <cstdint>
#include <vector>

#include "world/desc/DescAmount.h"
#include "world/desc/LevelLockedDesc.h"

namespace tolvan {

// One day of the daily-login calendar; its card shows the first reward.
class DailyLoginEntry {
public:
    std::vector<DescAmount> rewards;
    // Carried in the design data; which list holds the entry decides.
    bool repeating = false;
};

// The daily-login calendar: the unique days first, then the repeating ones.
class DailyLoginDesc : public LevelLockedDesc {
public:
    std::vector<DailyLoginEntry> uniqueEntries;
    std::vector<DailyLoginEntry> repeatingEntries;

    // The number of day cards.
    int32_t TotalRewardLength() const {
        return static_cast<int32_t>(uniqueEntries.size() + repeatingEntries.size());
    }
    // A repeating day is taken from the day number itself (day mod the repeating count),
    // as the server counts it. None for a negative day or when the list it falls in is
    // empty.
    const DailyLoginEntry* GetRewardForDay(int32_t day) const;

    bool ShowInLevelUnlockScreen() const override { return false; }
};

}  // namespace tolvan
