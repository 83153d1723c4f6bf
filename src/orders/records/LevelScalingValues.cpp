/*
 * Answers level questions by walking the step table from one end and stopping at the first match,
 * which is right only while the steps rise by level.
 */
#include "orders/records/LevelScalingValues.h"

namespace tolvan {

int32_t LevelScalingValues::GetLimitForLevel(int32_t level) const {
    for (auto it = values.rbegin(); it != values.rend(); ++it)
        if (it->level <= level) return it->value;
    return 0;
}

int32_t LevelScalingValues::GetLevelForLimit(int32_t limit) const {
    for (auto it = values.rbegin(); it != values.rend(); ++it)
        if (it->value <= limit) return it->level;
    return 0;
}

int32_t LevelScalingValues::GetNextUnlockLevel(int32_t level) const {
    for (const LevelScalingValue& step : values)
        if (step.level >= level) return step.level;
    return -1;
}

// With the steps 1:2, 5:3 and 10:5, level 10 gives 5 - 3 = 2, level 1 gives its whole value 2, and
// level 7 gives 0.
int32_t LevelScalingValues::GetIncreaseWithLevel(int32_t /*previousLevel*/, int32_t newLevel) const {
    for (std::size_t i = values.size(); i-- > 0;) {
        if (values[i].level != newLevel) continue;
        return i == 0 ? values[i].value : values[i].value - values[i - 1].value;
    }
    return 0;
}

bool LevelScalingValues::IsFirstUnlockLevel(int32_t level) const {
    return !values.empty() && values.front().level == level;
}

}  // namespace tolvan
