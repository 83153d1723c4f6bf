#pragma once

// The camera as the player's screen reports it: mode, focus point, zoom level and
// projection, as one text that changes only once the camera has settled, so a glide of many
// frames reads as one line with where it ended.

#include <string>

namespace tolvan {

class CameraBehaviourManager;

class CameraSummary {
public:
    // Frames a text must stay the same before it counts as settled.
    static constexpr int SettleFrames = 30;

    // The settled text of the current level's camera; the last one between levels.
    std::string Next(const CameraBehaviourManager* manager);
    static std::string Describe(const CameraBehaviourManager& manager);

private:
    std::string candidate;
    std::string settled;
    int sameFrames = 0;
};

}  // namespace tolvan
