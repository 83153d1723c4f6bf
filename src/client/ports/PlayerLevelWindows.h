#pragma once

// The player's level on the head-up display's level bar, the level-up window (and what it
// offers after it: the rating, the daily quests) and the world-map button.

#include "economy/IPlayerLevelWindows.h"

namespace tolvan {

class PlayerLevelWindows final : public IPlayerLevelWindows {
public:
    void ShowLevelAndTotal(int32_t level, int32_t experience) override;
    void ShowExperienceGained(const ExperienceModification& modification) override;
    void UnlockWorldMapOnSceneSync() override;
    void ClearWindowStack() override;
    void QueueLevelUpWindow(int32_t previousLevel, int32_t newLevel, float stallSeconds) override;
};

}  // namespace tolvan
