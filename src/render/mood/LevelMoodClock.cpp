// The level mood's clock: game time compressed from server time, the day's progress and the
// day-night phase it falls in, and the debug shifts of the clock.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/util/SaturatingMath.h"
#include "engine/app/Log.h"
#include "net/time/ServerTime.h"
#include "render/mood/LevelMoodController.h"
#include "world/records/LevelMoodDesc.h"

namespace tolvan {

namespace {
// Milliseconds of a single-precision product. A server clock far from any real time (a hostile
// time sync) makes products past what 64 bits hold, whose conversion would be undefined: they
// stop at the ends instead (2^62, well inside the range), and one that is not a number is none.
int64_t ClampedMillis(float millis) {
    constexpr float kLimit = 4.611686e18f;
    if (std::isnan(millis)) return 0;
    return static_cast<int64_t>(std::clamp(millis, -kLimit, kLimit));
}
}  // namespace

void LevelMoodController::Initialize(std::vector<std::shared_ptr<LevelMoodDesc>> records) {
    std::erase(records, nullptr);
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a->order < b->order; });
    levelMoods = std::move(records);
    internalWorldGenesisTimestamp = WorldGenesisTimestamp;
    int64_t seconds = 0;
    for (const auto& record : levelMoods) seconds += record->duration;
    const float cycleMinutes = static_cast<float>(seconds) / 60.0f;
    if (levelMoods.size() < 3 || cycleMinutes <= 0.0f) {
        // Sunrise, day and sunset are the first three records; without them the clock keeps
        // its built-in day.
        engine::Debug::LogError(fmt::format(
            "LevelMoodController: {} mood records with {} s in all; a day needs sunrise, day and sunset",
            levelMoods.size(), seconds));
        return;
    }
    TimeSqueezeFactor = 1440.0f / cycleMinutes;
    const auto hours = [cycleMinutes](const LevelMoodDesc& r) {
        return static_cast<float>(r.duration) / 60.0f * 24.0f / cycleMinutes;
    };
    SunriseStartGameTime = levelMoods[0]->gameTime;
    SunriseDurationGameTimeH = hours(*levelMoods[0]);
    SunsetStartGameTime = SunriseStartGameTime + hours(*levelMoods[0]) + hours(*levelMoods[1]);
    SunsetDurationGameTimeH = hours(*levelMoods[2]);
}

int64_t LevelMoodController::GameTimeMs(int64_t serverTimeMs) const {
    // The single-precision product is the clock's resolution.
    const float passed =
        TimeSqueezeFactor * static_cast<float>(SaturatingSub(serverTimeMs, internalWorldGenesisTimestamp));
    return SaturatingAdd(internalWorldGenesisTimestamp, ClampedMillis(passed));
}

float LevelMoodController::ComputeDayProgress(int64_t serverTimeMs, bool tutorialCompleted) const {
    if (!tutorialCompleted) return 0.5f;
    // A clock before the genesis still counts forward through the day.
    const int64_t ofDay = ((GameTimeMs(serverTimeMs) % DayMs) + DayMs) % DayMs;
    const auto fraction = static_cast<float>(static_cast<double>(ofDay) / static_cast<double>(DayMs));
    const float progress = std::fmod(DebugDayProgressOffset01 + fraction, 1.0f);
    return progress < 0.0f ? progress + 1.0f : progress;
}

float LevelMoodController::StateProgress(float start, float end, float x) {
    float length = end - start;
    if (length > 1.0f) {
        engine::Debug::LogError(
            fmt::format("State progress takes longer than 1 (day)? Start: {} End: {}", start, end));
        return x;
    }
    float done = x - start;
    if (done < 0.0f) done += 1.0f;
    if (length < 0.0f) length += 1.0f;
    if (done <= 0.0f) return 0.0f;
    if (done >= length) return 1.0f;
    return done / length;
}

void LevelMoodController::DetermineDayNightState(float dayProgress) {
    const float sunriseStart = SunriseStartGameTime / 24.0f;
    const float sunriseEnd = (SunriseStartGameTime + SunriseDurationGameTimeH) / 24.0f;
    const float sunsetStart = SunsetStartGameTime / 24.0f;
    const float sunsetEnd = (SunsetStartGameTime + SunsetDurationGameTimeH) / 24.0f;
    const struct {
        LevelMood phase;
        float start, end;
    } windows[] = {{LevelMood::Sunrise, sunriseStart, sunriseEnd},
                   {LevelMood::Sunset, sunsetStart, sunsetEnd},
                   {LevelMood::Day, sunriseEnd, sunsetStart},
                   {LevelMood::Night, sunsetEnd, sunriseStart}};
    for (const auto& window : windows) {
        const float progress = StateProgress(window.start, window.end, dayProgress);
        if (progress <= 0.0f || progress >= 1.0f) continue;
        currentLevelMoodReal = WithDayNight(currentLevelMoodReal, window.phase);
        currentDayNightStateProgress = progress;
        return;
    }
    engine::Debug::LogError("Couldn't determine Day/Night State");
}

void LevelMoodController::SetTime(DayNightLevelMood phase) {
    const LevelMoodController* mood = Instance();
    switch (phase) {
        case DayNightLevelMood::Sunrise: SetTime(mood->SunriseStartGameTime); return;
        case DayNightLevelMood::Day: SetTime(mood->SunriseStartGameTime + mood->SunriseDurationGameTimeH); return;
        case DayNightLevelMood::Sunset: SetTime(mood->SunsetStartGameTime); return;
        case DayNightLevelMood::Night: SetTime(mood->SunsetStartGameTime + mood->SunsetDurationGameTimeH); return;
    }
    SetTime(0.0f);
}

void LevelMoodController::SetTime(float hours) {
    LevelMoodController* mood = Instance();
    const float squeeze = mood->TimeSqueezeFactor;
    const int64_t now = ServerTime::GetCurrentServerTime();
    const int64_t gameTime = SaturatingAdd(
        WorldGenesisTimestamp, ClampedMillis(squeeze * static_cast<float>(SaturatingSub(now, WorldGenesisTimestamp))));
    const int64_t ofDay = gameTime % DayMs;
    mood->internalWorldGenesisTimestamp =
        SaturatingSub(SaturatingAdd(WorldGenesisTimestamp, ClampedMillis(static_cast<float>(ofDay) / squeeze)),
                      ClampedMillis(hours / 24.0f * static_cast<float>(DayMs) / squeeze));
}

void LevelMoodController::ReturnToNormalTime() { Instance()->internalWorldGenesisTimestamp = WorldGenesisTimestamp; }

}  // namespace tolvan
