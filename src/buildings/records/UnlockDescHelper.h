#pragma once

// Questions about the unlock table that the building records answer.

#include <cstdint>

#include "world/records/UnlockDesc.h"

namespace tolvan {

class UnlockDescHelper {
public:
    // The level at which the building first unlocks by the table's building rows; 0 for a
    // building without a row (or without a table).
    static int32_t GetFirstBuildingUnlocklevel(const UnlockDesc* unlockDesc, int32_t buildingDescId) {
        if (unlockDesc == nullptr) return 0;
        for (const UnlockInfo& row : unlockDesc->allBuildingUnlocks)
            if (row.descId == buildingDescId) return row.level;
        return 0;
    }
};

}  // namespace tolvan
