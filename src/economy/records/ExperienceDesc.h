#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/records/ExperienceCurve.h"
#include "economy/records/IExperienceLevel.h"
#include "world/desc/DescAmount.h"
#include "world/desc/IconDesc.h"
#include "world/desc/RewardCategory.h"

namespace tolvan {

// One step of a curve: what it takes to reach the level from the one before, and what
// reaching it grants.
class ExperienceLevel : public IExperienceLevel {
public:
    ExperienceLevel() = default;
    ExperienceLevel(int32_t relativeExperience_, std::vector<DescAmount> rewards_ = {})
        : relativeExperience(relativeExperience_), rewards(std::move(rewards_)) {}

    int32_t RelativeExperience() const override { return relativeExperience; }

    int32_t relativeExperience = 0;
    std::vector<DescAmount> rewards;
};

// An experience table: the player's, friendship or reputation. Entry i describes level
// i + 1; entry 0 normally needs 0, so that level 1 starts at 0.
class ExperienceDesc : public IconDesc, public ExperienceCurve, public IRewardCategory {
public:
    std::string locaDescription;
    int32_t maxLevel = 0;
    std::vector<ExperienceLevel> levels;

    std::string LocaDescription() const override { return locaDescription; }
    int32_t MaxLevel() const override { return maxLevel; }
    std::vector<const IExperienceLevel*> Levels() const override;
    int32_t DescId() const override { return id; }
    std::string DescName() const override { return descName(); }

    // What reaching the level grants; none (logged) outside the table.
    std::vector<DescAmount> GetLevelRewards(int32_t level) const;

    ::tolvan::RewardCategory RewardCategory() const override { return ::tolvan::RewardCategory::Experience; }
    std::string RewardCategoryKey() const override { return "category.experience"; }
    engine::SpriteRef RewardCategoryIcon() const override { return nullptr; }
};

}  // namespace tolvan
