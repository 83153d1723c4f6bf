#pragma once

#include <cstdint>

namespace tolvan {

// An experience curve: where each level starts and how much it needs.
class IExperienceDesc {
public:
    virtual ~IExperienceDesc() = default;
    virtual int32_t MaxLevel() const = 0;
    // The level a total reaches.
    virtual int32_t GetLevel(int32_t experience) const = 0;
    // The total at which the level starts.
    virtual int32_t GetExpForLevel(int32_t level) const = 0;
    // The experience between the level before and this one; 0 above the highest level.
    virtual int32_t GetExpForLevelRelative(int32_t level) const = 0;
};

}  // namespace tolvan
