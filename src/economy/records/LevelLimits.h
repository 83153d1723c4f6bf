#pragma once

#include <cstdint>
#include <vector>

namespace tolvan {

struct LevelLimit {
    int32_t level = 0;
    int32_t limit = 0;
    int32_t secondLimit = 0;
};

// A limit that grows with the player's level: the entry of the highest level reached counts.
struct LevelLimits {
    std::vector<LevelLimit> limits;  // ascending level

    // 0 below the first entry and without entries.
    int32_t GetLimitForLevel(int32_t level) const {
        int32_t found = 0;
        for (const LevelLimit& entry : limits) {
            if (entry.level > level) break;
            found = entry.limit;
        }
        return found;
    }
};

}  // namespace tolvan
