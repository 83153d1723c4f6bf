#pragma once

#include <string>

#include "economy/records/Price.h"
#include "engine/math/Math.h"
#include "world/desc/DescAmount.h"
#include "world/desc/ObjDesc.h"
#include "world/desc/RewardCategory.h"

namespace tolvan {

// One wearable appearance part as design data. Its model part is found by PrefabName among
// the configurations of a character model. It carries no icon of its own: its picture is
// always made from the part.
class CustomizationDesc : public ObjDesc, public IRewardCategory {
public:
    static void RegisterType();

    Price unlockPrice;
    DescAmount replacementDescAmount;
    std::string categoryKey;
    bool showPreview = false;
    std::string locaDescription;
    engine::Vector2 customIconPixelScale{1.0f, 1.0f};
    std::string locaDescriptionLocked;
    std::string PrefabName;

    std::string LocaDescription() const override { return locaDescription; }
    const std::string& GetKey() const { return PrefabName; }

    ::tolvan::RewardCategory RewardCategory() const override { return RewardCategory::Customization; }
    std::string RewardCategoryKey() const override { return "category.customization"; }
    // The category icons join with the visual database's misc sprites.
    engine::SpriteRef RewardCategoryIcon() const override { return nullptr; }
};

}  // namespace tolvan
