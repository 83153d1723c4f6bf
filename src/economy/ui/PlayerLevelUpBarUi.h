#pragma once

// The player's level bar in the head-up display, on the player's curve; the
// player-experience model shows its records and gains on it.

#include "economy/ui/BaseExperienceBarUi.h"

namespace tolvan {

class PlayerLevelUpBarUi : public BaseExperienceBarUi {
public:
    static void RegisterType();

    // The record's level and total.
    void UpdateProgressBarValues(int currentLevel, int currentExperience) {
        SetProgressBarValues(currentLevel, currentExperience);
        CheckForMaxLevel();
    }
    // At the highest level the bar shows that level, the max-level text and a full slider.
    void CheckForMaxLevel();

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnExpBarFinished();
};

}  // namespace tolvan
