#pragma once

#include <cstdint>

#include "world/desc/DropTableEntry.h"

namespace tolvan {

enum class RewardDisplayTypes : int32_t { Individual = 0, Grouped = 1 };

// A loot row that only drops for players within a level range (both ends included). Reward
// windows show it on its own, or once for its reward category.
class RewardPoolEntry : public DropTableEntry {
public:
    int32_t minLevel = 0;
    int32_t maxLevel = 0;
    RewardDisplayTypes displayType = RewardDisplayTypes::Individual;

    bool AppliesToLevel(int32_t level) const { return minLevel <= level && level <= maxLevel; }
};

}  // namespace tolvan
