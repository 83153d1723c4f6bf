#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "world/records/FertilizeConfigDesc.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

// How many gifts spawn, how long they last and what they give by level.
class GiftingConfigDesc : public ObjDesc {
public:
    int32_t spawnLimit = 0;
    int64_t expireTime = 0;
    std::vector<DailyLimitConfigEntry> rewardsByLevel;  // ascending by level

    // The entry of the highest level at most `level`, searched from the last entry.
    bool TryGetEntryForLevel(int32_t level, std::optional<DailyLimitConfigEntry>& levelEntry) const {
        levelEntry.reset();
        for (auto entry = rewardsByLevel.rbegin(); entry != rewardsByLevel.rend(); ++entry) {
            if (entry->level <= level) {
                levelEntry = *entry;
                return true;
            }
        }
        return false;
    }
};

}  // namespace tolvan
