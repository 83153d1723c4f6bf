#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "world/desc/IconDesc.h"
#include "world/desc/RewardCategory.h"

namespace tolvan {

enum class RewardChestAnimType : int32_t { Common = 0, Uncommon = 1, Rare = 2 };

// A chest of rewards: what it may hold and how its screen shows it.
class ChestDesc : public IconDesc, public IRewardCategory {
public:
    std::vector<int32_t> rewardPools;
    RewardChestAnimType ChestAnim = RewardChestAnimType::Common;
    engine::SpriteRef ChestTopClosed;
    engine::SpriteRef ChestTopOpened;
    engine::SpriteRef ChestBottom;
    // When set, the chest shows as a 3D gift box instead of its sprites.
    engine::Template Model3D;
    std::string SpecialAnimationName;

    ::tolvan::RewardCategory RewardCategory() const override { return ::tolvan::RewardCategory::Chest; }
    std::string RewardCategoryKey() const override { return "category.chest"; }
    engine::SpriteRef RewardCategoryIcon() const override { return nullptr; }
};

}  // namespace tolvan
