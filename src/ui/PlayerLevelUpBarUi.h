#pragma once

// The player's level bar in the head-up display, on the player's curve; the
// player-experience model shows its records and gains on it.

#include "ui/BaseExperienceBarUi.h"

namespace tolvan {

class PlayerLevelUpBarUi : public BaseExperienceBarUi {
public:
    static void RegisterType();

    // The record's level and total.
    void UpdateProgressBarValues(int currentLevel, int currentExperience) {
        SetProgressBarValues(currentLevel, currentExperience);
    }

protected:
    void OnCreate() override;
};

}  // namespace tolvan
