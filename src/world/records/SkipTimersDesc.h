#pragma once

#include <cstdint>
#include <vector>

#include "world/desc/ObjDesc.h"

namespace tolvan {

// A step table of the premium-currency cost of finishing a timer at once.
class SkipTimersDesc : public ObjDesc {
public:
    std::vector<int32_t> maxTime;  // seconds, ascending
    std::vector<int32_t> skipCost;

    // Tables of unequal length are walked to the shorter one; the mismatch is logged when
    // the record loads.
    int32_t GetSkipCostFromSeconds(int32_t secondsLeft) const;
    int32_t GetSkipCostFromMilliseconds(int64_t milisecondsLeft) const;

    void CheckLoaded() const override;
};

}  // namespace tolvan
