#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/records/IExperienceLevel.h"

namespace tolvan {

// An experience curve: where each level starts and how much it needs. The player's curve
// and the curves of timed events implement it.
class IExperienceDesc {
public:
    virtual ~IExperienceDesc() = default;
    virtual int32_t MaxLevel() const = 0;
    // The steps in order; entry i describes level i + 1. Valid while the curve is unchanged.
    virtual std::vector<const IExperienceLevel*> Levels() const = 0;
    virtual int32_t DescId() const = 0;
    virtual std::string DescName() const = 0;
    // The level a total reaches.
    virtual int32_t GetLevel(int32_t experience) const = 0;
    // The total at which the level starts.
    virtual int32_t GetExpForLevel(int32_t level) const = 0;
    // The experience between the level before and this one; 0 above the highest level.
    virtual int32_t GetExpForLevelRelative(int32_t level) const = 0;
    // The total at which the highest level is reached.
    virtual int32_t MaxXp() const = 0;
};

}  // namespace tolvan
