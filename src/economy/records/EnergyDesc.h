#pragma once

#include <cstdint>
#include <string>

#include "economy/records/LevelLimits.h"
#include "world/desc/ExchangeableDesc.h"
#include "world/desc/RewardCategory.h"

namespace tolvan {

// The player's energy, counted like goods but held by the energy model: its limit per
// level and how it regenerates.
class EnergyDesc : public ExchangeableDesc, public IRewardCategory {
public:
    LevelLimits maxCapacityLimit;
    int32_t restoreInterval = 0;  // ms between two regeneration steps
    int32_t restoreAmount = 0;    // energy per step
    // The building where energy is had (quick help points there).
    int32_t sourceDescId = 0;

    // The limit at the player's current level; 0 without a table.
    int32_t GetLimitForCurrentLevel() const;

    ::tolvan::RewardCategory RewardCategory() const override { return ::tolvan::RewardCategory::Energy; }
    std::string RewardCategoryKey() const override { return "category.energy"; }
    engine::SpriteRef RewardCategoryIcon() const override { return nullptr; }
};

}  // namespace tolvan
