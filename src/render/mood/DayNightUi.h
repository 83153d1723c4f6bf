#pragma once

// The head-up display's day-night clock: a slider that follows the scene's day and an
// indicator that takes the night colour while the mood is night.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace tolvan {

class LevelMoodController;

class DayNightUi : public engine::Component {
public:
    static void RegisterType();

    void Awake() override;
    void Update() override;

    // The clock's place, 0..1 from sunrise; 0 without a mood controller in the scene.
    float GetUiProgress() const;

    engine::Handle<engine::Slider> dayNightCycleSlider;
    engine::Handle<engine::Image> timeIndicatorImage;
    engine::Color dayColor = engine::Color::white;
    engine::Color nightColor{0.2f, 0.25f, 0.5f, 1.0f};
    bool isNight = false;

    // The clock's place by that controller's day.
    static float UiProgressOf(const LevelMoodController& controller);
};

}  // namespace tolvan
