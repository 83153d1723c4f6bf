#pragma once

// The interface's sounds from the audio links' UI table, played flat through the audio
// manager.

#include "ui/kernel/IUiSounds.h"

namespace tolvan {

class UiSoundPlayer : public IUiSounds {
public:
    void PlayWindowFadeIn() override;
    void PlayWindowFadeOut() override;
    void PlayCurrencyReceived(int32_t currencyDescId) override;
    void PlayRewardChestSound(RewardChestSound sound) override;
    void PlayToolUpgrade() override;
    void PlayAchievementJingle() override;
    void PlayClaimDailyGoalsReward() override;
    void PlayPaperPageTurn() override;
};

}  // namespace tolvan
