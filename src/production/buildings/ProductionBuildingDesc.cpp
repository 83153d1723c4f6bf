/*
 * Registers the fields of production buildings and gathers the recipes their upgrade levels open.
 * Recipes are read from the upgrade entries alone, added up from entry 0; the desc's own recipes
 * list plays no part in it.
 */
#include "production/buildings/ProductionBuildingDesc.h"

#include <algorithm>

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void ProductionBuildingDesc::RegisterType() {
    using engine::TypeRegistry;
    TypeRegistry::Register<BuildingUpgradeEntry>("Tolvan.BuildingUpgradeEntry")
        .Field("price", &BuildingUpgradeEntry::price)
        .Field("recipes", &BuildingUpgradeEntry::recipes);
    TypeRegistry::Register<ProductionBuildingDesc>("Tolvan.ProductionBuildingDesc")
        .Base<BuildingDesc>()
        .Field("slots", &ProductionBuildingDesc::slots)
        .Field("maxSlots", &ProductionBuildingDesc::maxSlots)
        .Field("upgrades", &ProductionBuildingDesc::upgrades)
        .Field("recipes", &ProductionBuildingDesc::recipes)
        .Field("slotUnlockPrices", &ProductionBuildingDesc::slotUnlockPrices)
        .Field("zzzVfxPosition", &ProductionBuildingDesc::zzzVfxPosition);
}

std::vector<int32_t> ProductionBuildingDesc::AllRecipes() const {
    // The count is one past the last entry and relies on the clamp: 3 upgrades pass 3 and read
    // entries 0 to 2.
    return GetRecipesForUpgradeLevel(static_cast<int32_t>(upgrades.size()));
}

std::vector<int32_t> ProductionBuildingDesc::GetRecipesForUpgradeLevel(int32_t upgradeLevel) const {
    std::vector<int32_t> all;
    // Both checks guard the next line: size() - 1 would wrap on an empty list, and a negative
    // level would become a huge unsigned one and select every entry.
    if (upgrades.empty() || upgradeLevel < 0) return all;
    const auto last = std::min<std::size_t>(static_cast<std::size_t>(upgradeLevel), upgrades.size() - 1);
    for (std::size_t index = 0; index <= last; ++index)
        all.insert(all.end(), upgrades[index].recipes.begin(), upgrades[index].recipes.end());
    return all;
}

}  // namespace tolvan
