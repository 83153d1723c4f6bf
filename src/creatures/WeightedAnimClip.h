#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"

namespace tolvan {

// A clip with its weight in a weighted draw.
struct WeightedAnimClip {
    engine::AnimationClipRef Clip;
    float Weight = 1.0f;

    // r := a draw from 0 to 1 times the sum of the weights; the first record whose running
    // sum exceeds r gives its clip. None, with an error, when none qualifies or its clip
    // is missing.
    static engine::AnimationClipRef ChoseClip(const std::vector<WeightedAnimClip>& clips);
};

}  // namespace tolvan
