/*
 * Carries level and experience changes to the interface: the level bar at once, the level-up
 * window through the window manager's queue. Calls that need the window manager do nothing while
 * there is none.
 */
#include "client/ports/PlayerLevelWindows.h"

#include "client/ports/DailyQuestsPopupQueue.h"

#include "core/Flag.h"
#include "core/Game.h"
#include "economy/ExperienceModification.h"
#include "economy/ui/PlayerLevelUpBarUi.h"
#include "economy/ui/PlayerLevelUpReworkedUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/WindowsStackManager.h"
#include "ui/popups/RateMePopup.h"
#include "ui/worldmap/WorldMapButtonUnlock.h"

namespace tolvan {

namespace {

// The levels at which the game asks for a rating, after the level-up window.
bool AsksForRatingAt(int32_t level) { return level == 11 || level == 16 || level == 25; }

PlayerLevelUpBarUi* LevelBar() {
    UiManager* ui = Game::UI().Get();
    return ui != nullptr ? ui->Catalogue().PlayerLevelUpBarUi.Instance().Get() : nullptr;
}

}  // namespace

void PlayerLevelWindows::ShowLevelAndTotal(int32_t level, int32_t experience) {
    if (PlayerLevelUpBarUi* bar = LevelBar()) bar->UpdateProgressBarValues(level, experience);
}

void PlayerLevelWindows::ShowExperienceGained(const ExperienceModification& modification) {
    if (PlayerLevelUpBarUi* bar = LevelBar()) bar->ShowExperienceGained(modification);
}

void PlayerLevelWindows::UnlockWorldMapOnSceneSync() {
    // The handler is a free function, so the registration holds no pointer to this object.
    Game::IsSceneSyncCompleted().AddHandler(Delegate<>(&CreateWorldMapButtonIfUnlocked));
}

void PlayerLevelWindows::ClearWindowStack() {
    if (UiManager* ui = Game::UI().Get()) ui->WindowsStackManager().ClearStack();
}

// The window is only queued here; its content and the windows that follow it are settled in the
// callback that receives the window.
void PlayerLevelWindows::QueueLevelUpWindow(int32_t previousLevel, int32_t newLevel, float stallSeconds) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // The levels are captured by value, so the callback does not depend on this call's arguments
    // still being there.
    ui->EnqueueUiElement<PlayerLevelUpReworkedUi>(
        [previousLevel, newLevel](PlayerLevelUpReworkedUi& window) {
            window.Setup(previousLevel, newLevel);
            // Fetched again instead of capturing ui, which may no longer be valid when the
            // callback runs.
            UiManager* manager = Game::UI().Get();
            // Only the new level counts: reaching 16 queues the rating popup, reaching 17 does
            // not.
            if (manager != nullptr && AsksForRatingAt(newLevel)) manager->EnqueueUiElement<RateMePopup>({});
            DailyQuestsPopupQueue::QueueAfterLevelUp();
        },
        stallSeconds);
}

}  // namespace tolvan
