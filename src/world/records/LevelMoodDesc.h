#pragma once

#include <cstdint>

#include "world/desc/ObjDesc.h"
#include "world/records/LevelMood.h"

namespace tolvan {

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
