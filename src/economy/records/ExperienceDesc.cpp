#include "economy/records/ExperienceDesc.h"

#include <algorithm>

namespace tolvan {

int32_t ExperienceDesc::GetLevel(int32_t experience) const {
    int64_t sum = 0;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        sum += levels[k].relativeExperience;
        if (sum > experience) return static_cast<int32_t>(k);
    }
    return maxLevel;
}

int32_t ExperienceDesc::GetExpForLevel(int32_t level) const {
    if (levels.empty()) return 0;
    const std::size_t count =
        std::clamp<std::size_t>(level <= 1 ? 1 : static_cast<std::size_t>(level), 1, levels.size());
    int64_t sum = 0;
    for (std::size_t k = 0; k < count; ++k) sum += levels[k].relativeExperience;
    return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

int32_t ExperienceDesc::GetExpForLevelRelative(int32_t level) const {
    if (level > maxLevel || levels.empty() || maxLevel <= 0) return 0;
    const int32_t last = std::min<int32_t>(maxLevel, static_cast<int32_t>(levels.size())) - 1;
    return levels[std::clamp(level - 1, 0, last)].relativeExperience;
}

}  // namespace tolvan
