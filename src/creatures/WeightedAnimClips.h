#pragma once

// Clips with weights, one of which is drawn by weight.

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/math/Random.h"

namespace tolvan {

struct WeightedAnimClip {
    engine::AnimationClipRef Clip;
    float Weight = 1.0f;
};

struct WeightedAnimClips {
    std::vector<WeightedAnimClip> Clips;

    bool Empty() const { return Clips.empty(); }
    // None when no clip has a positive weight.
    engine::AnimationClipRef Draw() const {
        float sum = 0.0f;
        for (const WeightedAnimClip& entry : Clips) sum += entry.Weight > 0.0f ? entry.Weight : 0.0f;
        if (sum <= 0.0f) return nullptr;
        const float r = engine::Random::Value() * sum;
        float total = 0.0f;
        for (const WeightedAnimClip& entry : Clips) {
            if (entry.Weight <= 0.0f) continue;
            total += entry.Weight;
            if (r <= total) return entry.Clip;
        }
        return Clips.back().Clip;
    }
};

}  // namespace tolvan
