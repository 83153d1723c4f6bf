/*
 * Reads the mood controller once per frame, moves the slider and recolours the indicator. Awake
 * sets the day colour and the matching flag together, so the first night frame counts as a change.
 * Unset widgets are skipped.
 */
#include "render/mood/DayNightUi.h"

#include "engine/scene/TypeBuilder.h"
#include "render/mood/LevelMoodController.h"

namespace tolvan {

void DayNightUi::RegisterType() {
    engine::TypeRegistry::Register<DayNightUi>("Tolvan.DayNightUi")
        .Base<engine::Component>()
        .Field("dayNightCycleSlider", &DayNightUi::dayNightCycleSlider)
        .Field("timeIndicatorImage", &DayNightUi::timeIndicatorImage)
        .Field("dayColor", &DayNightUi::dayColor)
        .Field("nightColor", &DayNightUi::nightColor);
}

void DayNightUi::Awake() {
    if (engine::Image* indicator = timeIndicatorImage.Get()) indicator->SetColor(dayColor);
    isNight = false;
}

float DayNightUi::UiProgressOf(const LevelMoodController& controller) {
    // Shifts the day so that sunrise is 0. With sunrise at 6 h, progress 0.5 gives 0.25, while 0.1
    // gives -0.15 and wraps to 0.85.
    float progress = controller.DayProgress01 - controller.SunriseStartGameTime / 24.0f;
    if (progress < 0.0f) progress += 1.0f;
    return progress;
}

float DayNightUi::GetUiProgress() const {
    // The clock never makes a controller of its own: a scene without one shows no day.
    if (!LevelMoodController::Exists()) return 0.0f;
    return UiProgressOf(*LevelMoodController::Instance());
}

void DayNightUi::Update() {
    if (!LevelMoodController::Exists()) return;
    const LevelMoodController& controller = *LevelMoodController::Instance();
    if (engine::Slider* slider = dayNightCycleSlider.Get()) slider->SetValue(UiProgressOf(controller));
    const bool night = controller.MoodMatches(LevelMood::Night);
    // The indicator is recoloured just when night begins or ends, not on each frame.
    if (night == isNight) return;
    isNight = night;
    if (engine::Image* indicator = timeIndicatorImage.Get()) indicator->SetColor(night ? nightColor : dayColor);
}

}  // namespace tolvan
