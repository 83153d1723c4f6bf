/*
 * Picks a clip by walking the running sum of the weights until it passes a random point.
 */
#include "creatures/WeightedAnimClip.h"

#include "engine/app/Log.h"
#include "engine/math/Random.h"

namespace tolvan {

engine::AnimationClipRef WeightedAnimClip::ChoseClip(const std::vector<WeightedAnimClip>& clips) {
    float total = 0.0f;
    for (const WeightedAnimClip& entry : clips) total += entry.Weight;
    const float r = engine::Random::Value() * total;
    float running = 0.0f;
    for (const WeightedAnimClip& entry : clips) {
        running += entry.Weight;
        // Weights 1 and 3 with a draw of 0.5 give r = 2, which the second record passes with a sum
        // of 4. The strict test keeps a record of weight 0 from winning, since it does not raise
        // the sum.
        if (running > r) {
            if (!entry.Clip) break;
            return entry.Clip;
        }
    }
    engine::Debug::LogError("Uh oh! Chosen clip is null??");
    return nullptr;
}

}  // namespace tolvan
