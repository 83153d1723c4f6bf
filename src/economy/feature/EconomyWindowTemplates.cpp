/*
 * Ties six window classes to string names through the window manager's template registration. Each
 * string repeats its class name by hand, with nothing here checking the match, so renaming a class
 * means deciding whether its string changes too.
 */
#include "economy/feature/EconomyWindowTemplates.h"

#include "economy/ui/AchievementsUi.h"
#include "economy/ui/DailyLoginUi.h"
#include "economy/ui/EnergyRefillPopupUi.h"
#include "economy/ui/PlayerLevelUpReworkedUi.h"
#include "economy/ui/RewardChestUi.h"
#include "economy/ui/ShopUi.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void RegisterEconomyWindowTemplates() {
    UiManager::RegisterContentTemplate<PlayerLevelUpReworkedUi>("PlayerLevelUpReworkedUi");
    UiManager::RegisterContentTemplate<ShopUi>("ShopUi");
    UiManager::RegisterContentTemplate<EnergyRefillPopupUi>("EnergyRefillPopupUi");
    UiManager::RegisterContentTemplate<DailyLoginUi>("DailyLoginUi");
    UiManager::RegisterContentTemplate<AchievementsUi>("AchievementsUi");
    UiManager::RegisterContentTemplate<RewardChestUi>("RewardChestUi");
}

}  // namespace tolvan
