#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "world/desc/ObjDesc.h"

namespace tolvan {

class UnlockInfo {
public:
    int32_t descId = 0;
    int32_t level = 0;
};

// What unlocks at each player level.
class UnlockDesc : public ObjDesc {
public:
    std::vector<UnlockInfo> unlocks;  // ascending by level
    std::vector<UnlockInfo> allBuildingUnlocks;

    // The desc ids unlocked at exactly `level`; stops at the first entry above it, so the
    // answer relies on `unlocks` being ascending as the design data provides.
    std::vector<int32_t> GetUnlocksForLevel(int32_t level) const;
};

}  // namespace tolvan
