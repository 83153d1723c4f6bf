#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "buildings/records/BuildingDesc.h"
#include "economy/records/Price.h"
#include "engine/math/Math.h"

namespace tolvan {

// One upgrade level of a production building: what it costs and which recipes it adds.
class BuildingUpgradeEntry {
public:
    Price price;
    std::vector<int32_t> recipes;
};

// A building that turns ingredients into goods over time in a short queue of slots.
class ProductionBuildingDesc : public BuildingDesc {
public:
    static void RegisterType();

    int32_t slots = 0;
    int32_t maxSlots = 0;
    std::vector<BuildingUpgradeEntry> upgrades;
    std::vector<int32_t> recipes;
    // Entry i is the price of the (i + 1)-th slot bought beyond `slots`.
    std::vector<Price> slotUnlockPrices;
    engine::Vector3 zzzVfxPosition{-0.38f, 2.17f, -0.51f};

    std::string ViewType() const override { return "Tolvan.ProductionBuildingView"; }

    int32_t MaxUpgradeLevel() const { return upgrades.empty() ? 0 : static_cast<int32_t>(upgrades.size()) - 1; }
    std::vector<int32_t> AllRecipes() const;
    // The recipes of the entries 0 to upgradeLevel (clamped to the last entry).
    std::vector<int32_t> GetRecipesForUpgradeLevel(int32_t upgradeLevel) const;
};

}  // namespace tolvan
