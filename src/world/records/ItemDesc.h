#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/desc/ExchangeableDesc.h"
#include "world/desc/RewardCategory.h"
#include "world/desc/ToolRequirement.h"

namespace tolvan {

enum class ItemType : int32_t { RESOURCE = 0, CROP = 1, GOOD = 2, FISH = 3, MATERIAL = 4 };

// Weather and daytime in which an item drops (bits).
enum class DropCondition : int32_t {
    Day = 2,
    Night = 8,
    Rain = 16,
    Clear = 32,
    DayClear = 34,
    NightClear = 40,
    All = 58,
    // Both carry 0 in the design data; no drop reads them, and how they combine with the
    // bits above is the design data's to settle.
    DayRain = 0,
    NightRain = 0,
};

// Goods that sit in storage.
class ItemDesc : public ExchangeableDesc, public IRewardCategory {
public:
    ItemType itemType = ItemType::RESOURCE;
    int32_t unlockLevel = 0;
    DropCondition dropCondition = DropCondition::All;
    bool sellFromBarn = false;
    bool isQuestItem = false;
    ToolRequirement directToolRequirement;
    std::vector<int32_t> buildingDescIdRequirements;
    std::vector<ToolRequirement> toolRequirements;
    // The building or place that provides the item; 0 or below for none.
    int32_t sourceDescId = 0;
    std::string locaDescription;

    std::string LocaDescription() const override { return locaDescription; }
    bool SupportsPlural() const override { return true; }

    ::tolvan::RewardCategory RewardCategory() const override;
    std::string RewardCategoryKey() const override;
    engine::SpriteRef RewardCategoryIcon() const override;

    // The localized text of the source that tells where to get the item; empty without one.
    std::string GetSourceLocaSourceDescription() const;
    std::string GetLocalizedLocaDescription(bool withLocaSourceDescription) const;
};

}  // namespace tolvan
