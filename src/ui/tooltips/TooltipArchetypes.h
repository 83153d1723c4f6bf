#pragma once

// Fill the tooltip panel for each kind of record, between its reset and its placement.

#include <cstdint>
#include <string>

#include "world/desc/DescAmount.h"

namespace tolvan {

class AchievementDesc;
class CurrencyDesc;
class ItemDesc;
class CropCycleDesc;
class ObjDesc;
class RecipeDesc;
class TooltipUi;

class TooltipArchetypes {
public:
    // By the record's kind; for other records its name and description.
    static void AsDescriptionTooltip(TooltipUi* tooltipUi, const ObjDesc* objDesc);
    static void AsItemTooltip(TooltipUi* tooltipUi, const ItemDesc* itemDesc);
    // A seed: grow time, owned crop and seed price; below its level only what level it needs.
    static void AsCropCycleTooltip(TooltipUi* tooltipUi, const CropCycleDesc* cropCycleDesc);
    static void AsRecipeTooltip(TooltipUi* tooltipUi, const RecipeDesc* recipeDesc);
    static void AsIngredientTooltip(TooltipUi* tooltipUi, const DescAmount& ingredient);
    static void AsCurrencyTooltip(TooltipUi* tooltipUi, const CurrencyDesc* currencyDesc);
    // The first special reward of the achievement: its name and a teaser with its icon.
    static void AsAchievementRewardTooltip(TooltipUi* tooltipUi, const AchievementDesc& achievement);
    static void AsSimpleTooltip(TooltipUi* tooltipUi, const std::string& headerText, const std::string& bodyText);

private:
    static bool BelowLevel(int32_t level);
    static void ShowLocked(TooltipUi& tooltipUi, const char* key, int32_t unlockLevel);
};

}  // namespace tolvan
