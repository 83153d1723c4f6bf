#pragma once

// The arithmetic of experience curves over their steps, shared by every curve.

#include <cstdint>
#include <vector>

#include "economy/records/IExperienceLevel.h"

namespace tolvan {

class ExperienceUtils {
public:
    using Levels = std::vector<const IExperienceLevel*>;

    ExperienceUtils() = delete;

    // The index of the first step at which the running sum exceeds the total; `maxLevel`
    // when none does (also without steps).
    static int32_t GetLevel(int32_t experience, const Levels& levels, int32_t maxLevel);
    // The sum of the steps before the level: step 0 alone at level 1 or below, every step
    // above the table, 0 without steps. Held at int32 max.
    static int32_t GetExpForLevel(int32_t level, const Levels& levels);
    // The step of the level (clamped into the table); 0 above `maxLevel`.
    static int32_t GetExpForLevelRelative(int32_t level, const Levels& levels, int32_t maxLevel);
    // How far the total is into its step, 0..1; 0 at or beyond the last step.
    static float GetLevelProgress01(int32_t experience, const Levels& levels);
};

}  // namespace tolvan
