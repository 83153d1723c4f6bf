#include "world/records/SkipTimersDesc.h"

#include <algorithm>
#include <limits>

#include "engine/app/Log.h"

namespace tolvan {

int32_t SkipTimersDesc::GetSkipCostFromSeconds(int32_t secondsLeft) const {
    if (secondsLeft == 0 || skipCost.empty()) return 0;
    // The last cost covers everything longer than the steps before it; a time table shorter than
    // the costs ends the steps early instead of being read past its end.
    int32_t cost = skipCost.back();
    const std::size_t steps = std::min(maxTime.size(), skipCost.size() - 1);
    for (std::size_t index = 0; index < steps; ++index) {
        if (maxTime[index] >= secondsLeft) {
            cost = skipCost[index];
            break;
        }
    }
    return std::max(cost, 1);
}

int32_t SkipTimersDesc::GetSkipCostFromMilliseconds(int64_t milisecondsLeft) const {
    const int64_t seconds = milisecondsLeft / 1000;
    const int64_t clamped =
        std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    return GetSkipCostFromSeconds(static_cast<int32_t>(clamped));
}

void SkipTimersDesc::CheckLoaded() const {
    if (maxTime.size() == skipCost.size()) return;
    engine::Debug::LogErrorFormat(
        "SkipTimersDesc {}: maxTime has {} entries but skipCost has {}; steps without a time fall to the last cost",
        id, maxTime.size(), skipCost.size());
}

}  // namespace tolvan
