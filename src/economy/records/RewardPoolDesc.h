#pragma once

#include <cstdint>
#include <vector>

#include "world/desc/DropTableEntry.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

enum class RewardDisplayTypes : int32_t { Individual = 0, Grouped = 1 };

// A possible reward of a pool, for player levels in [minLevel, maxLevel].
class RewardPoolEntry : public DropTableEntry {
public:
    int32_t minLevel = 0;
    int32_t maxLevel = 0;
    RewardDisplayTypes displayType = RewardDisplayTypes::Individual;

    bool AppliesToLevel(int32_t level) const { return minLevel <= level && level <= maxLevel; }
};

// The possible contents of a chest or another reward: shown as a preview and tested against
// the storage's room. The server draws from it; the client never does.
class RewardPoolDesc : public ObjDesc {
public:
    std::vector<RewardPoolEntry> entries;
};

}  // namespace tolvan
