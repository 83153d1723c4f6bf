/*
 * Collects matching ids in list order, duplicates included: with levels 1, 2, 2, 3 a query for 2
 * returns two ids.
 */
#include "world/records/UnlockDesc.h"

namespace tolvan {

std::vector<int32_t> UnlockDesc::GetUnlocksForLevel(int32_t level) const {
    std::vector<int32_t> descIds;
    for (const UnlockInfo& unlock : unlocks) {
        if (unlock.level == level) descIds.push_back(unlock.descId);
        if (unlock.level > level) break;
    }
    return descIds;
}

}  // namespace tolvan
