#pragma once

#include <cstdint>

#include "world/desc/ObjDesc.h"

namespace tolvan {

// Phases and weather of the day cycle (bits).
enum class LevelMood : int32_t { None = 0, Sunrise = 1, Day = 2, Sunset = 4, Night = 8, Rain = 16, Clear = 32 };

// One phase of the day cycle.
class LevelMoodDesc : public ObjDesc {
public:
    LevelMood levelMood = LevelMood::None;
    int32_t order = 0;
    int32_t duration = 0;  // seconds
    float gameTime = 0.0f;

    float DurationInMinutes() const { return static_cast<float>(duration) / 60.0f; }
};

// A mood that may lie over the cycle, such as rain.
class OverlappingLevelMoodDesc : public ObjDesc {
public:
    LevelMood levelMood = LevelMood::None;
    float probability = 0.0f;
};

}  // namespace tolvan
