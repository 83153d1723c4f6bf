#pragma once

// The scene's mood: a day-night clock on server time, compressed so that one game day lasts
// as long as the mood records' durations added up, and the rain the server switches. From
// this real mood each frame derives the applied mood the scene shows: its day-night part is
// always day, and rain passes only where the player's setting, the tutorial, running events
// and the scene allow it. The scene hears of the applied mood only when it changes: filtered
// objects, the farmers' torches, the rain effects and the outdoor ambience.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "world/records/LevelMood.h"

namespace tolvan {

namespace engine {
class GameObject;
}
class LevelMoodDesc;

class LevelMoodController : public engine::Component {
public:
    static void RegisterType();

    // The scene's controller, created and initialised on its own object when there is none.
    static LevelMoodController* Instance();
    static bool Exists();
    // Destroys the scene's controller at once, if there is one.
    static void DestroyInstance();
    void Destroy() { DestroyInstance(); }

    // Whether a running event keeps the rain off the farms; set by whoever holds the
    // events (none: no event forbids rain).
    static std::function<bool()>& RunningEventForbidsRainOnFarms();

    void Update() override;
    void OnDestroy() override;

    void EnableRain(bool enable);
    bool MoodMatches(LevelMood moodFlags) const;
    void PauseRain(bool pause);

    // Shifts the clock to the start of a phase, or to an hour of the game day.
    static void SetTime(DayNightLevelMood phase);
    static void SetTime(float hours);
    static void ReturnToNormalTime();

    // The clock, from the records ordered by `order` (at least sunrise, day and sunset).
    void Initialize(std::vector<std::shared_ptr<LevelMoodDesc>> records);
    int64_t GameTimeMs(int64_t serverTimeMs) const;
    float ComputeDayProgress(int64_t serverTimeMs, bool tutorialCompleted) const;
    // Writes the phase whose window holds the progress strictly inside into the real mood.
    void DetermineDayNightState(float dayProgress);
    // The window's progress at x; the windows are fractions of the day, wrapping at 1.
    static float StateProgress(float start, float end, float x);
    LevelMood DeriveAppliedMood() const;

    LevelMood currentLevelMoodReal = LevelMood::None;
    LevelMood currentLevelMoodCustomized = LevelMood::None;
    float currentDayNightStateProgress = 0.0f;
    engine::Handle<engine::GameObject> rainfall;
    engine::Handle<engine::GameObject> rainSplashes;
    float SunriseStartGameTime = 4.5f;
    float SunriseDurationGameTimeH = 2.0f;
    float SunsetStartGameTime = 19.5f;
    float SunsetDurationGameTimeH = 2.0f;
    static constexpr int64_t WorldGenesisTimestamp = 1536796800000;
    float TimeSqueezeFactor = 144.0f;
    float DayProgress01 = 0.5f;
    float DebugDayProgressOffset01 = 0.0f;
    int64_t internalWorldGenesisTimestamp = WorldGenesisTimestamp;
    static constexpr int64_t DayMs = 86400000;
    bool rainSystemIsEnabled = true;
    bool AlwaysRainDebug = false;
    bool NeverRainDebug = false;
    bool DisableUpdatesDebug = false;
    std::vector<std::shared_ptr<LevelMoodDesc>> levelMoods;

private:
    void MoveRainSplashes();
    void PassOnChangedMood();
    void UpdateRainEffects();
    void CreateRainEffects();

    std::optional<LevelMood> _moodWhenLastUpdated;
    std::optional<bool> isRaining;
};

}  // namespace tolvan
