/*
 * Sorts rewards into numbered kinds and lets a reward answer for its own kind, text key and icon
 * through one interface.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Sprite.h"

namespace tolvan {

enum class RewardCategory : int32_t {
    None = 0,
    Currency = 1,
    Gem = 2,
    Experience = 3,
    Energy = 4,
    Customization = 5,
    Chest = 6,
    Companion = 7,
    Resource = 8,
    Material = 9,
    Crop = 10,
    Good = 11,
    Fish = 12,
    Consumable = 13,
};

// How reward displays group and label a reward.
class IRewardCategory {
public:
    virtual ~IRewardCategory() = default;
    // The qualified return type is needed because the method's name hides the enum inside this
    // class.
    virtual ::tolvan::RewardCategory RewardCategory() const = 0;
    virtual std::string RewardCategoryKey() const = 0;
    virtual engine::SpriteRef RewardCategoryIcon() const = 0;
};

}  // namespace tolvan
