/*
 * Plain data for cooking combos: one record ties ingredients to two separate reward lists, the
 * other holds the minigame's limits and its references to descs by number. Neither checks its
 * values.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/desc/DescAmount.h"
#include "world/desc/IconDesc.h"

namespace tolvan {

// A cooking combo: the ingredients and what finding and repeating it grants.
class ComboDesc : public IconDesc {
public:
    std::vector<int32_t> ingredients;
    std::vector<DescAmount> discoveryRewards;
    std::vector<DescAmount> standardRewards;
    std::string locaDescription;

    std::string LocaDescription() const override { return locaDescription; }
};

// The cooking-combo minigame's configuration.
class ComboMinigameDesc : public ObjDesc {
public:
    // Every number starts at 0, so an entry left unset reads as 0 and not as an indeterminate
    // value.
    int32_t unlockLevel = 0;
    int32_t ingredientDescList = 0;
    int32_t validComboDescList = 0;
    int32_t failureComboDescId = 0;
    int32_t numberOfSlots = 0;
    int32_t minIngredients = 0;
    int32_t attempts = 0;
    int32_t cooldownPerAttempt = 0;
    int32_t cooldownRefreshAttempts = 0;
    int32_t skipTimersComboDescId = 0;
    int32_t skipTimersAttemptsDescId = 0;
};

}  // namespace tolvan
