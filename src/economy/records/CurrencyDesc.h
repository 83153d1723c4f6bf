#pragma once

#include <string>

#include "world/desc/ExchangeableDesc.h"
#include "world/desc/RewardCategory.h"

namespace tolvan {

// One currency of the wallet.
class CurrencyDesc : public ExchangeableDesc, public IRewardCategory {
public:
    // The premium currency groups apart from all others.
    static constexpr int32_t GemDescId = 50002;

    std::string locaDescription;

    std::string LocaDescription() const override { return locaDescription; }
    ::tolvan::RewardCategory RewardCategory() const override {
        return id == GemDescId ? ::tolvan::RewardCategory::Gem : ::tolvan::RewardCategory::Currency;
    }
    std::string RewardCategoryKey() const override { return id == GemDescId ? "category.gem" : "category.currency"; }
    // Records sit below the visual database; reward windows take the category sprites there.
    engine::SpriteRef RewardCategoryIcon() const override { return nullptr; }
};

}  // namespace tolvan
