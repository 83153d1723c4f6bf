#include "render/mood/MoodPresenter.h"

#include "engine/io/Utf8.h"
#include "engine/ui/UiPresenter.h"
#include "render/mood/LevelMoodController.h"

namespace tolvan {

namespace {

std::string Lower(LevelMood mood) { return engine::Utf8::ToLowerInvariant(LevelMoodText(mood)); }

}  // namespace

std::string MoodPresenter::Summary() {
    if (!LevelMoodController::Exists()) return {};
    const LevelMoodController* mood = LevelMoodController::Instance();
    const LevelMood phase = DayNightPart(mood->currentLevelMoodReal);
    const LevelMood shown = mood->currentLevelMoodCustomized;
    if (phase == LevelMood::None) return {};
    // Rain the server sends and the scene does not show (the setting, the tutorial, an event
    // or the scene holds it back) is worth a word: the player wonders where it is.
    const bool raining = Meets(mood->currentLevelMoodReal, LevelMood::Rain);
    const char* rain = Meets(shown, LevelMood::Rain) ? "on" : raining ? "held back" : "off";
    return Lower(phase) + " by the server clock; shown as " + Lower(DayNightPart(shown)) +
           "; rain " + rain;
}

void MoodPresenter::Install() { engine::UiPresenter::SetSummary("mood", &MoodPresenter::Summary); }

}  // namespace tolvan
