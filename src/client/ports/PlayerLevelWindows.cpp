#include "client/ports/PlayerLevelWindows.h"

#include "core/Flag.h"
#include "core/Game.h"
#include "economy/ExperienceModification.h"
#include "economy/ui/PlayerLevelUpBarUi.h"
#include "economy/ui/PlayerLevelUpReworkedUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/worldmap/WorldMapButtonUnlock.h"

namespace tolvan {

namespace {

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
    Game::IsSceneSyncCompleted().AddHandler(Delegate<>(&CreateWorldMapButtonIfUnlocked));
}

void PlayerLevelWindows::QueueLevelUpWindow(int32_t previousLevel, int32_t newLevel, float stallSeconds) {
    if (UiManager* ui = Game::UI().Get())
        ui->EnqueueUiElement<PlayerLevelUpReworkedUi>(
            [previousLevel, newLevel](PlayerLevelUpReworkedUi& window) { window.Setup(previousLevel, newLevel); },
            stallSeconds);
}

}  // namespace tolvan
