/*
 * Turns design records into calls on the tooltip panel's setters. AsDescriptionTooltip finds the
 * record's kind and passes it to the matching method, which can also be called directly. Items,
 * crops, recipes and ingredients first set the header, then compare the player's level and show
 * either a locked text or the full details. The methods keep no state and set only the parts they
 * need, so they rely on the panel having been reset before, as TooltipUi::Open does.
 */
#include "ui/tooltips/TooltipArchetypes.h"

#include <memory>
#include <string>

#include "buildings/records/CropCycleDesc.h"
#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "core/loca/ResolverData.h"
#include "core/loca/StringPair.h"
#include "core/loca/Loca.h"
#include "economy/records/AchievementDesc.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/PlayerExp.h"
#include "economy/records/CurrencyDesc.h"
#include "engine/app/Log.h"
#include "engine/ui/TextAnchor.h"
#include "ui/kernel/BaseUi.h"
#include "ui/tooltips/TooltipUi.h"
#include "world/design/DesignDB.h"
#include "world/design/RecordExtensionMethods.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"

namespace tolvan {

namespace {

std::string PanelName(const TooltipUi* tooltipUi) { return tooltipUi ? tooltipUi->gameObject()->name() : "null"; }

void Warn(const std::string& text) { engine::Debug::LogWarning(text); }

}  // namespace

// The comparison is strict: with a requirement of 5, a player at level 4 is below it and a player
// at level 5 is not.
bool TooltipArchetypes::BelowLevel(int32_t level) { return Game::PlayerExp().Level() < level; }

// Keeps the header the caller has set and replaces the rest of the details with one text. The text
// behind the key receives the level as its "unlocklevel" parameter. Empty time and amount strings
// hide that row.
void TooltipArchetypes::ShowLocked(TooltipUi& tooltipUi, const char* key, int32_t unlockLevel) {
    tooltipUi.SetTimeAndBarnAmount(std::string(), std::string());
    tooltipUi.ClearResources();
    tooltipUi.SetResourcesVisible(false);
    tooltipUi.SetBodyText(
        LocalizableString::Get(key, ResolverData({StringPair("unlocklevel", std::to_string(unlockLevel), false)})),
        engine::TextAnchor::UpperLeft);
}

void TooltipArchetypes::AsDescriptionTooltip(TooltipUi* tooltipUi, const ObjDesc* objDesc) {
    if (tooltipUi == nullptr) return;
    if (objDesc == nullptr) {
        Warn("Cannot setup item tooltip " + PanelName(tooltipUi) + ", objDesc is null");
        // During TooltipUi::Open the panel is already active when this runs, so without the close
        // an empty panel would stay on screen.
        tooltipUi->Close();
        return;
    }
    // The first cast that succeeds decides, so the order matters for a record that fits more than
    // one of these types. Records that fit none get the generic header and body below.
    if (const auto* crop = dynamic_cast<const CropCycleDesc*>(objDesc)) return AsCropCycleTooltip(tooltipUi, crop);
    if (const auto* item = dynamic_cast<const ItemDesc*>(objDesc)) return AsItemTooltip(tooltipUi, item);
    if (const auto* recipe = dynamic_cast<const RecipeDesc*>(objDesc)) return AsRecipeTooltip(tooltipUi, recipe);
    if (const auto* currency = dynamic_cast<const CurrencyDesc*>(objDesc))
        return AsCurrencyTooltip(tooltipUi, currency);
    tooltipUi->SetHeaderText(LocalizableString::Get(objDesc->locaName));
    std::string bodyKey = objDesc->LocaDescription();
    // The source description stands in when the record has no description key. If both are empty,
    // the empty body hides the text instead of looking up an empty key.
    if (bodyKey.empty()) bodyKey = objDesc->LocaSourceDescription();
    tooltipUi->SetBodyText(bodyKey.empty() ? std::string() : LocalizableString::Get(bodyKey),
                           engine::TextAnchor::UpperLeft);
}

void TooltipArchetypes::AsItemTooltip(TooltipUi* tooltipUi, const ItemDesc* itemDesc) {
    if (tooltipUi == nullptr) return;
    if (itemDesc == nullptr) {
        Warn("Cannot setup item tooltip  " + PanelName(tooltipUi) + ", itemDesc is null");
        // Unlike AsDescriptionTooltip, this only logs and leaves the panel open as it is.
        return;
    }
    tooltipUi->SetHeaderText(LocalizableString::Get(itemDesc->locaName));
    if (BelowLevel(itemDesc->unlockLevel)) {
        ShowLocked(*tooltipUi, "inventory.item.levellimit", itemDesc->unlockLevel);
        return;
    }
    tooltipUi->SetBodyText(itemDesc->GetLocalizedLocaDescription(true), engine::TextAnchor::UpperLeft);
    // The empty time hides the time part. The amount is shown even when the player owns nothing,
    // because "0" is not an empty string.
    tooltipUi->SetTimeAndBarnAmount(std::string(), std::to_string(Game::GetOwnedAmount(itemDesc->id)));
}

// Null arguments return without a log entry. The locked case is written out here instead of using
// ShowLocked, since it needs another parameter name, centred text and a box that fits its width.
void TooltipArchetypes::AsCropCycleTooltip(TooltipUi* tooltipUi, const CropCycleDesc* cropCycleDesc) {
    if (tooltipUi == nullptr || cropCycleDesc == nullptr) return;
    tooltipUi->SetHeaderText(LocalizableString::Get(cropCycleDesc->locaName));
    if (BelowLevel(cropCycleDesc->levelRequirement)) {
        tooltipUi->SetTimeAndBarnAmount(std::string(), std::string());
        tooltipUi->ClearResources();
        tooltipUi->SetResourcesVisible(false);
        tooltipUi->SetBodyText(
            LocalizableString::Get("tooltips.requires_player_level_x",
                                   ResolverData({StringPair("player_level",
                                                            std::to_string(cropCycleDesc->levelRequirement), false)})),
            engine::TextAnchor::MiddleCenter, true);
        return;
    }
    // This overload takes seconds and an item id, and looks up the owned amount of the harvested
    // item itself.
    tooltipUi->SetTimeAndBarnAmount(cropCycleDesc->growDuration, cropCycleDesc->resultItemDescId);
    const std::vector<DescAmount>& cost = cropCycleDesc->price.entries;
    bool showOwned = false;
    if (cost.size() == 1) {
        DesignDB* designDb = BaseUi::GetDesignDb();
        // The owned amount is shown beside the price only when the single cost entry is an item. A
        // price of 3 pieces of an item shows the stock as well, while a price in a record that is
        // not an item shows just the amount.
        showOwned = designDb != nullptr && designDb->GetById<ItemDesc>(cost.front().descId) != nullptr;
    } else if (cost.size() > 1) {
        // Several entries are only reported; the rows are still built below, without owned
        // amounts.
        engine::Debug::LogError("AsCropCycleTooltip: Tried to setup entry cost for cropCycle + " +
                                cropCycleDesc->name +
                                " but it has more than one entry, this is not supported and might show up in the "
                                "wrong format");
    }
    // The last argument asks for the "no cost" text, so a crop with an empty price still gets a
    // row.
    tooltipUi->SetResources(cost, showOwned, true);
}

void TooltipArchetypes::AsRecipeTooltip(TooltipUi* tooltipUi, const RecipeDesc* recipeDesc) {
    if (tooltipUi == nullptr) return;
    if (recipeDesc == nullptr) {
        Warn("Cannot setup recipe tooltip  " + PanelName(tooltipUi) + ", recipeDesc is null");
        return;
    }
    // Header, description and owned amount come from the produced item, while level, time and
    // ingredients come from the recipe. A recipe whose result is not an item therefore cannot be
    // shown.
    const std::shared_ptr<ItemDesc> result = recipeDesc->GetResultDesc();
    if (result == nullptr) {
        Warn("Cannot setup recipe tooltip  " + PanelName(tooltipUi) +
             ", resultItemDesc is null/not an ItemDesc for recipe: " + recipeDesc->name);
        return;
    }
    tooltipUi->SetHeaderText(LocalizableString::Get(result->locaName));
    if (BelowLevel(recipeDesc->levelRequirement)) {
        ShowLocked(*tooltipUi, "production.recipe.locked.text", recipeDesc->levelRequirement);
        return;
    }
    tooltipUi->SetTimeAndBarnAmount(recipeDesc->productionTime, result->id);
    // Ingredients show owned against needed. A recipe without ingredients hides the cost area, as
    // the last argument is false.
    tooltipUi->SetResources(recipeDesc->ingredients, true, false);
    tooltipUi->SetBodyText(result->GetLocalizedLocaDescription(false), engine::TextAnchor::UpperLeft);
}

void TooltipArchetypes::AsIngredientTooltip(TooltipUi* tooltipUi, const DescAmount& ingredient) {
    if (tooltipUi == nullptr) return;
    DesignDB* designDb = BaseUi::GetDesignDb();
    // A missing design database ends in the same warning as an id that is not an item.
    const std::shared_ptr<ItemDesc> item = designDb ? designDb->GetById<ItemDesc>(ingredient.descId) : nullptr;
    if (item == nullptr) {
        Warn("Cannot setup ingredient tooltip  " + PanelName(tooltipUi) +
             ", resultItemDesc is null/not an ItemDesc for descId: " + std::to_string(ingredient.descId));
        return;
    }
    tooltipUi->SetHeaderText(LocalizableString::Get(item->locaName));
    if (BelowLevel(item->unlockLevel)) {
        ShowLocked(*tooltipUi, "production.recipe.locked.text", item->unlockLevel);
        return;
    }
    // The ingredient becomes a list of one, so it is drawn by the same row code as a recipe's
    // ingredients.
    tooltipUi->SetResources({ingredient}, true, false);
    tooltipUi->SetBodyText(item->GetLocalizedLocaDescription(false), engine::TextAnchor::UpperLeft);
}

void TooltipArchetypes::AsCurrencyTooltip(TooltipUi* tooltipUi, const CurrencyDesc* currencyDesc) {
    if (tooltipUi == nullptr || currencyDesc == nullptr) return;
    tooltipUi->SetHeaderText(LocalizableString::Get(currencyDesc->locaName));
    tooltipUi->SetBodyText(LocalizableString::Get(currencyDesc->LocaDescription()), engine::TextAnchor::UpperLeft);
}

void TooltipArchetypes::AsAchievementRewardTooltip(TooltipUi* tooltipUi, const AchievementDesc& achievement) {
    if (tooltipUi == nullptr || achievement.specialRewards.empty()) return;
    DesignDB* designDb = BaseUi::GetDesignDb();
    // Only the first special reward is shown, whatever its record type. An achievement without
    // one, or with an id that is not found, leaves the panel unchanged.
    const auto reward = designDb != nullptr ? designDb->GetById(achievement.specialRewards.front().descId) : nullptr;
    if (reward == nullptr) return;
    tooltipUi->SetHeaderText(Loca::GetExternal(reward->locaName));
    bool generated = false;
    // Uses the large icon area, which also hides the small text area; no body text is set.
    tooltipUi->SetLargeTextAndImage(Loca::GetExternal("achievements.reward.teaser"),
                                    RecordExtensionMethods::GetIcon(reward.get(), generated, 128, 128));
}

// Both strings are shown as passed in, with no lookup here, so callers pass finished text and not
// keys. An empty string hides its part.
void TooltipArchetypes::AsSimpleTooltip(TooltipUi* tooltipUi, const std::string& headerText,
                                        const std::string& bodyText) {
    if (tooltipUi == nullptr) return;
    tooltipUi->SetHeaderText(headerText);
    tooltipUi->SetBodyText(bodyText, engine::TextAnchor::UpperLeft);
}

}  // namespace tolvan
