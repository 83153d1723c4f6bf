/*
 * Turns one experience change into the steps of a bar animation, one for each level from the old
 * to the new, and formats the change as text.
 */
#include "economy/ExperienceModification.h"

#include <algorithm>

#include <fmt/format.h>

namespace tolvan {

// A new level below the previous one gives an empty list, as the loop never runs; equal levels
// give one step.
std::vector<ExperienceGainIncrement> ExperienceModification::CalculateIncrements(const IExperienceDesc& desc) const {
    std::vector<ExperienceGainIncrement> steps;
    int64_t remaining = int64_t{currentExperience} - previousExperience;
    int64_t running = previousExperience;
    for (int32_t level = previousLevel; level <= newLevel; ++level) {
        const int64_t end = desc.GetExpForLevel(level + 1);
        const int32_t span = desc.GetExpForLevelRelative(level + 1);
        // With level 2 at 100 and level 3 at 300, going from 50 to 150 takes min(100, 50) = 50 in
        // level 1, then min(50, 200) = 50 in level 2.
        const int64_t step = std::min(remaining, running > end ? running - end : end - running);
        running += step;
        remaining -= step;
        ExperienceGainIncrement increment;
        increment.level = level;
        increment.progressbarCurrent =
            static_cast<int32_t>(std::min<int64_t>(running - desc.GetExpForLevel(level), span));
        // Counts back from the capped bar value, so a step that began in an earlier level starts
        // at 0.
        increment.progressbarPrevious = static_cast<int32_t>(std::max<int64_t>(0, increment.progressbarCurrent - step));
        increment.progressBarMax = span;
        increment.levelUp = level < newLevel;
        steps.push_back(increment);
    }
    return steps;
}

std::string ExperienceModification::ToString() const {
    const char* name = result == Result::LevelUp          ? "LevelUp"
                       : result == Result::LevelUnchanged ? "LevelUnchanged"
                                                          : "ExperienceUnchanged";
    return fmt::format("ExpModification: {} - newLevel: {}, previousLevel: {}, previousExperience: {}, "
                       "currentExperience: {}",
                       name, newLevel, previousLevel, previousExperience, currentExperience);
}

}  // namespace tolvan
