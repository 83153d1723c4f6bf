#pragma once

// Clips with weights, one of which is drawn by weight.

#include <vector>

#include "creatures/WeightedAnimClip.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/Random.h"

namespace tolvan {

struct WeightedAnimClips {
    std::vector<WeightedAnimClip> WeightedClips;

    bool Empty() const { return WeightedClips.empty(); }
    // None when no clip has a positive weight.
    engine::AnimationClipRef Draw() const {
        float sum = 0.0f;
        for (const WeightedAnimClip& entry : WeightedClips) sum += entry.Weight > 0.0f ? entry.Weight : 0.0f;
        if (sum <= 0.0f) return nullptr;
        const float r = engine::Random::Value() * sum;
        float total = 0.0f;
        for (const WeightedAnimClip& entry : WeightedClips) {
            if (entry.Weight <= 0.0f) continue;
            total += entry.Weight;
            if (r <= total) return entry.Clip;
        }
        return WeightedClips.back().Clip;
    }
    // The clip of the heaviest record (the first of equal ones); none for an empty list.
    // Weights of -1 and below do not count.
    engine::AnimationClipRef GetHighestWeightedAnim() const {
        const WeightedAnimClip* best = nullptr;
        float bestWeight = -1.0f;
        for (const WeightedAnimClip& entry : WeightedClips) {
            if (entry.Weight > bestWeight) {
                bestWeight = entry.Weight;
                best = &entry;
            }
        }
        return best != nullptr ? best->Clip : nullptr;
    }
    // The design tools' reset: one record of weight 1 without a clip.
    void DoReset() { WeightedClips.assign(1, WeightedAnimClip{}); }
};

}  // namespace tolvan
