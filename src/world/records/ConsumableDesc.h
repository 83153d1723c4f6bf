/*
 * Describes a consumable by an effect kind plus one integer argument, and presents it as a reward
 * under one fixed category and key, whatever its kind.
 */
#pragma once

#include <cstdint>
#include <string>

#include "world/desc/IconDesc.h"
#include "world/desc/RewardCategory.h"

namespace tolvan {

enum class ConsumableType : int32_t {
    INSTANT_CROP = 0,
    SET_HAIR_COLOR = 1,
    GAIN_EXTRA_GIFT = 2,
    GAIN_EXTRA_FERTILIZER = 3,
    ADD_BUILDING_TO_STORAGE = 4,
    IGNORE_STORAGE_LIMITATION = 5,
};

// A consumable item's record.
class ConsumableDesc : public IconDesc, public IRewardCategory {
public:
    // Decides how param is to be read, so the two must be set together; 0 is the kind a fresh
    // record starts with.
    ConsumableType type = ConsumableType::INSTANT_CROP;
    // For ADD_BUILDING_TO_STORAGE the desc id of the building, for SET_HAIR_COLOR the colour.
    int32_t param = 0;
    std::string locaDescription;

    std::string LocaDescription() const override { return locaDescription; }
    ::tolvan::RewardCategory RewardCategory() const override { return ::tolvan::RewardCategory::Consumable; }
    std::string RewardCategoryKey() const override { return "category.consumable"; }
    // Null is the answer for each kind, so callers need their own handling for a missing category
    // icon.
    engine::SpriteRef RewardCategoryIcon() const override { return nullptr; }
};

}  // namespace tolvan
