#pragma once

#include <cstdint>
#include <string>

namespace tolvan {

// One step of an experience-bar animation, within one level.
struct ExperienceGainIncrement {
    int32_t level = 0;
    int32_t progressbarPrevious = 0;
    int32_t progressbarCurrent = 0;
    int32_t progressBarMax = 0;
    // The step completes the level.
    bool levelUp = false;

    std::string ToString() const {
        return "ExperienceGainIncrement(level=" + std::to_string(level) +
               ", progressbarCurrent=" + std::to_string(progressbarCurrent) +
               ", progressBarMax=" + std::to_string(progressBarMax) + ", levelUp=" + (levelUp ? "True" : "False");
    }
};

}  // namespace tolvan
