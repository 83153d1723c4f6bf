#pragma once

// The authored sounds of the interface (the audio links' UI table), for windows and the
// head-up display, which sit below the audio service. The client implements it on the
// audio manager (client/ports/UiSoundPlayer) and installs it at start-up.

#include <cstdint>

#include "core/Port.h"

namespace tolvan {

// The jingles of the chest screen.
enum class RewardChestSound { CommonAppear, UncommonAppear, RareAppear, Open };

class IUiSounds : public Port<IUiSounds> {
public:
    static constexpr const char* PortName = "IUiSounds";

    virtual ~IUiSounds() = default;

    // A window that plays open and close sounds opens or closes; nothing when the table has
    // no such sound.
    virtual void PlayWindowFadeIn() = 0;
    virtual void PlayWindowFadeOut() = 0;
    // A currency reward reached its bar: the coin or gem sound, once; other currencies
    // have none.
    virtual void PlayCurrencyReceived(int32_t currencyDescId) = 0;
    virtual void PlayRewardChestSound(RewardChestSound sound) = 0;
    // The own farmer's tool reached its next level.
    virtual void PlayToolUpgrade() = 0;
    // An achievement was reached; never twice at the same time.
    virtual void PlayAchievementJingle() = 0;
    // A daily quest's reward was claimed.
    virtual void PlayClaimDailyGoalsReward() {}
    // A page of a book turns.
    virtual void PlayPaperPageTurn() {}
};

}  // namespace tolvan
