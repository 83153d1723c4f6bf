#pragma once

#include <cstdint>

#include "world/desc/DropTableEntry.h"

namespace tolvan {

// A loot row that only drops for players within a level range (both ends included).
class RewardPoolEntry : public DropTableEntry {
public:
    int32_t minLevel = 0;
    int32_t maxLevel = 0;
    int32_t displayType = 0;

    bool AppliesToLevel(int32_t level) const { return minLevel <= level && level <= maxLevel; }
};

}  // namespace tolvan
