/*
 * Gives the shared curve arithmetic its steps, and callers the rewards of a level, both from the
 * one `levels` table.
 */
#include "economy/records/ExperienceDesc.h"

#include <fmt/format.h>

#include "engine/app/Log.h"

namespace tolvan {

std::vector<const IExperienceLevel*> ExperienceDesc::Levels() const {
    std::vector<const IExperienceLevel*> steps;
    steps.reserve(levels.size());
    for (const ExperienceLevel& level : levels) steps.push_back(&level);
    return steps;
}

std::vector<DescAmount> ExperienceDesc::GetLevelRewards(int32_t level) const {
    if (level < 1 || static_cast<std::size_t>(level) > levels.size()) {
        engine::Debug::LogError(fmt::format("Trying to fetch invalid level ({}) for {}", level, descName()));
        return {};
    }
    // Levels count from 1, so level 1 reads entry 0. Level 0 must be refused above, or the
    // subtraction would wrap to a huge index.
    return levels[static_cast<std::size_t>(level) - 1].rewards;
}

}  // namespace tolvan
