#pragma once

// The progress bar of a construction bubble with its remaining time. Its owner drives it
// every frame; the slider moves only for changes above a half percent, the text once each
// time the remaining time passes a whole second.

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "ui/kernel/BaseUi.h"
#include "ui/widgets/TolvanText.h"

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

// One row of the resources a building site still needs: what the player has of it against
// what the site needs.
class ConstructionBubbleResourceUi : public BaseUi {
public:
    engine::Handle<TolvanText> TextHave;
    engine::Handle<TolvanText> TextNeed;
    engine::Handle<engine::Image> Icon;
    engine::Color CompleteColor{0x17 / 255.0f, 0xE8 / 255.0f, 0x44 / 255.0f, 1.0f};
    engine::Color IncompleteColor{1.0f, 0x64 / 255.0f, 0.0f, 1.0f};

    static void RegisterType();

    void SetContent(int haveAmount, int needAmount);
    void SetContent(const engine::SpriteRef& sprite);
    void SetContent(const engine::SpriteRef& sprite, const engine::Color& tint);
    void SetSpriteColor(const engine::Color& color);
};

}  // namespace tolvan
