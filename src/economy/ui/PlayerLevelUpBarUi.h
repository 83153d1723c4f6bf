#pragma once

// The player's level bar in the head-up display, on the player's curve; the
// player-experience model shows its records and gains on it.

#include "economy/ui/BaseExperienceBarUi.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace tolvan {

class PlayerLevelUpBarUi : public BaseExperienceBarUi {
public:
    static void RegisterType();

    // The parts the max-level view writes, and the rectangle that holds the bar's tooltip;
    // the template points them at the base's level text, amount and slider.
    engine::Handle<engine::Text> leveltext;
    engine::Handle<engine::Text> experienceText;
    engine::Handle<engine::Slider> experienceSlider;
    engine::Handle<engine::RectTransform> experienceBarArea;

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
    static inline const engine::Vector2 TooltipOffset{0.1f, 0.0f};

    void OnExpBarFinished();
};

}  // namespace tolvan
