/*
 * Queues the daily quests popup after a delay when the player's level allows it.
 */
#include "client/ports/DailyQuestsPopupQueue.h"

#include <memory>

#include "core/Game.h"
#include "economy/PlayerExp.h"
#include "quests/DailyQuests.h"
#include "quests/records/DailyQuestConfigDesc.h"
#include "quests/ui/DailyQuestsUi.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void DailyQuestsPopupQueue::QueueSoon() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    ui->AddTimeDelayedAction(
        [] {
            // The manager is looked up again because the one seen before the delay may be gone.
            if (UiManager* manager = Game::UI().Get()) manager->EnqueueUiElement<DailyQuestsUi>({});
        },
        DelaySeconds, true);
}

void DailyQuestsPopupQueue::QueueAfterDailyLogin() {
    if (DailyQuests::IsUnlockedAt(Game::PlayerExp().Level())) QueueSoon();
}

void DailyQuestsPopupQueue::QueueAfterLevelUp() {
    const std::shared_ptr<const DailyQuestConfigDesc> config = DailyQuests::Config();
    // Equality makes this a single offer: with an unlock level of 5, reaching 5 queues the popup
    // and reaching 6 does not.
    if (config != nullptr && config->unlockLevel == Game::PlayerExp().Level()) QueueSoon();
}

}  // namespace tolvan
