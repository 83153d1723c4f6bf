/*
 * Derives levels, thresholds and progress by summing the relative steps from the start of the
 * table on each call. Sums run in 64 bits, so long or steep tables do not overflow on the way.
 */
#include "economy/records/ExperienceUtils.h"

#include <algorithm>
#include <limits>

namespace tolvan {

// A total equal to a threshold already counts as reaching it. With steps 0, 100 and 200, a total
// of 99 gives level 1, 100 gives level 2, and 300 passes every step and gives `maxLevel`.
int32_t ExperienceUtils::GetLevel(int32_t experience, const Levels& levels, int32_t maxLevel) {
    int64_t sum = 0;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        sum += levels[k]->RelativeExperience();
        if (sum > experience) return static_cast<int32_t>(k);
    }
    return maxLevel;
}

int32_t ExperienceUtils::GetExpForLevel(int32_t level, const Levels& levels) {
    if (levels.empty()) return 0;
    // Levels of 1 or less are replaced before the cast, since a negative number would become a
    // huge unsigned count and select the whole table.
    const std::size_t count =
        std::clamp<std::size_t>(level <= 1 ? 1 : static_cast<std::size_t>(level), 1, levels.size());
    int64_t sum = 0;
    for (std::size_t k = 0; k < count; ++k) sum += levels[k]->RelativeExperience();
    return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

int32_t ExperienceUtils::GetExpForLevelRelative(int32_t level, const Levels& levels, int32_t maxLevel) {
    if (level > maxLevel || levels.empty() || maxLevel <= 0) return 0;
    // A table shorter than its highest level is read up to its last step.
    const int32_t last = std::min<int32_t>(maxLevel, static_cast<int32_t>(levels.size())) - 1;
    // With 3 steps and a highest level of 10, level 5 reads index 2, the last step.
    return levels[std::clamp(level - 1, 0, last)]->RelativeExperience();
}

// With steps 0, 100 and 200, a total of 150 lies in the step from 100 to 300, so the result is 50
// / 200 = 0.25.
float ExperienceUtils::GetLevelProgress01(int32_t experience, const Levels& levels) {
    const float total = static_cast<float>(experience);
    int64_t start = 0;
    for (const IExperienceLevel* level : levels) {
        const int64_t end = start + level->RelativeExperience();
        if (total < static_cast<float>(end)) {
            const float span = static_cast<float>(end - start);
            return span > 0.0f ? (total - static_cast<float>(start)) / span : 0.0f;
        }
        start = end;
    }
    return 0.0f;
}

}  // namespace tolvan
