/*
 * Turns frequent timer updates into few widget writes by remembering the slider value and the time
 * step it last wrote.
 */
#include "ui/bubbles/ConstructionBubbleProgressBar.h"

#include <cmath>
#include <cstdlib>

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/TimeFormatter.h"

namespace tolvan {

void ConstructionBubbleProgressBar::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<ConstructionBubbleProgressBar>("Tolvan.ConstructionBubbleProgressBar")
            .Base<BaseUi>()
            .Field("ProgressionSlider", &ConstructionBubbleProgressBar::ProgressionSlider)
            .Field("TimeText", &ConstructionBubbleProgressBar::TimeText);
        return true;
    }();
    (void)registered;
}

void ConstructionBubbleProgressBar::UpdateTimer(int64_t remainingMilliseconds, float percentage) {
    if (std::fabs(percentage - oldPercentage) > MinSliderStep) {
        if (engine::Slider* slider = ProgressionSlider.Get()) slider->SetValue(percentage);
        // Kept only when the slider moves, so small steps add up: after 0.500, 0.503 is skipped
        // and 0.506 is written.
        oldPercentage = percentage;
    }
    if (std::llabs(remainingMilliseconds - currentShownTimeWithSecondsPrecision) > 1000) {
        if (TolvanText* text = TimeText.Get())
            text->SetText(TimeFormatter::FormatTimeString(remainingMilliseconds, true));
        // Stores the second above: 5400 gives 6000, so the text stays until the remaining time
        // falls below 5000, and 4999 then stores 5000.
        currentShownTimeWithSecondsPrecision = remainingMilliseconds / 1000 * 1000 + 1000;
    }
}

}  // namespace tolvan
