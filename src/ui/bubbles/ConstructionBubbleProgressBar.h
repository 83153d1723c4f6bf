#pragma once

// The progress bar of a construction bubble with its remaining time. Its owner drives it
// every frame; the slider moves only for changes above a half percent, the text once each
// time the remaining time passes a whole second.

#include <cstdint>

#include "engine/scene/Handle.h"
#include "engine/ui/Slider.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class ConstructionBubbleProgressBar : public BaseUi {
public:
    static constexpr float MinSliderStep = 0.005f;

    engine::Handle<engine::Slider> ProgressionSlider;
    engine::Handle<TolvanText> TimeText;

    // Registers "Tolvan.ConstructionBubbleProgressBar" (once).
    static void RegisterType();

    void UpdateTimer(int64_t remainingMilliseconds, float percentage);

    int64_t CurrentShownTimeWithSecondsPrecision() const { return currentShownTimeWithSecondsPrecision; }

private:
    int64_t currentShownTimeWithSecondsPrecision = 0;
    float oldPercentage = -1.0f;
};

}  // namespace tolvan
