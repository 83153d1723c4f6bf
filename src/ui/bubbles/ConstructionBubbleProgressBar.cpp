#include "ui/bubbles/ConstructionBubbleProgressBar.h"

#include <cmath>
#include <string>

#include "engine/scene/TypeRegistry.h"
#include "net/TimeFormatter.h"

namespace tolvan {

void ConstructionBubbleProgressBar::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<ConstructionBubbleProgressBar>("Tolvan.ConstructionBubbleProgressBar")
            .Base<BaseUi>()
            .Field("ProgressionSlider", &ConstructionBubbleProgressBar::ProgressionSlider)
            .Field("TimeText", &ConstructionBubbleProgressBar::TimeText);
        engine::TypeRegistry::Register<ConstructionBubbleResourceUi>("Tolvan.ConstructionBubbleResourceUi")
            .Base<BaseUi>()
            .Field("TextHave", &ConstructionBubbleResourceUi::TextHave)
            .Field("TextNeed", &ConstructionBubbleResourceUi::TextNeed)
            .Field("Icon", &ConstructionBubbleResourceUi::Icon)
            .Field("CompleteColor", &ConstructionBubbleResourceUi::CompleteColor)
            .Field("IncompleteColor", &ConstructionBubbleResourceUi::IncompleteColor);
        return true;
    }();
    (void)registered;
}

void ConstructionBubbleProgressBar::UpdateTimer(int64_t remainingMilliseconds, float percentage) {
    if (std::fabs(percentage - oldPercentage) > MinSliderStep) {
        if (engine::Slider* slider = ProgressionSlider.Get()) slider->SetValue(percentage);
        oldPercentage = percentage;
    }
    if (std::llabs(remainingMilliseconds - currentShownTimeWithSecondsPrecision) > 1000) {
        if (TolvanText* text = TimeText.Get())
            text->SetText(TimeFormatter::FormatTimeString(remainingMilliseconds, true));
        currentShownTimeWithSecondsPrecision = remainingMilliseconds / 1000 * 1000 + 1000;
    }
}

void ConstructionBubbleResourceUi::SetContent(int haveAmount, int needAmount) {
    if (TolvanText* have = TextHave.Get()) {
        have->SetEnabled(true);
        have->SetText(std::to_string(haveAmount));
        have->SetColor(haveAmount < needAmount ? IncompleteColor : CompleteColor);
    }
    if (TolvanText* need = TextNeed.Get()) {
        need->SetEnabled(true);
        need->SetText("/" + std::to_string(needAmount));
    }
}

void ConstructionBubbleResourceUi::SetContent(const engine::SpriteRef& sprite) {
    if (engine::Image* image = Icon.Get()) {
        image->SetEnabled(true);
        image->SetSprite(sprite);
    }
}

void ConstructionBubbleResourceUi::SetContent(const engine::SpriteRef& sprite, const engine::Color& tint) {
    SetContent(sprite);
    SetSpriteColor(tint);
}

void ConstructionBubbleResourceUi::SetSpriteColor(const engine::Color& color) {
    if (engine::Image* image = Icon.Get()) image->SetColor(color);
}

}  // namespace tolvan
