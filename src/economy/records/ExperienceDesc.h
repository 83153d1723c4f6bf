#pragma once

#include <cstdint>
#include <vector>

#include "economy/records/IExperienceDesc.h"
#include "world/desc/DescAmount.h"
#include "world/desc/IconDesc.h"

namespace tolvan {

// One step of a curve: what it takes to reach the level from the one before, and what
// reaching it grants.
struct ExperienceLevel {
    int32_t relativeExperience = 0;
    std::vector<DescAmount> rewards;
};

// An experience table: the player's, friendship or reputation. Entry i describes level
// i + 1; entry 0 normally needs 0, so that level 1 starts at 0.
class ExperienceDesc : public IconDesc, public IExperienceDesc {
public:
    int32_t maxLevel = 0;
    std::vector<ExperienceLevel> levels;

    int32_t MaxLevel() const override { return maxLevel; }
    int32_t GetLevel(int32_t experience) const override;
    int32_t GetExpForLevel(int32_t level) const override;
    int32_t GetExpForLevelRelative(int32_t level) const override;
};

}  // namespace tolvan
