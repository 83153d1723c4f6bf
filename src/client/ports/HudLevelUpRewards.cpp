/*
 * Tells the currency panel and then the energy panel to handle the level-up rewards they hold.
 */
#include "client/ports/HudLevelUpRewards.h"

#include "core/Game.h"
#include "ui/hud/CurrenciesUi.h"
#include "ui/hud/PlayerStatusUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void HudLevelUpRewards::ReleaseHeldLevelUpRewards() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // Each panel is checked on its own, so a missing currency panel does not stop the energy
    // reward.
    if (CurrenciesUi* currencies = ui->Catalogue().CurrenciesUi.NonCreateInstance().Get())
        currencies->HandleLevelUpCurrencies();
    if (PlayerStatusUi* status = ui->Catalogue().PlayerStatusUi.NonCreateInstance().Get())
        status->HandleLevelUpEnergyReward();
}

}  // namespace tolvan
