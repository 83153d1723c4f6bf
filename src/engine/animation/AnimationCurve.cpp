/*
 * Keeps keys sorted by time and interpolates between neighbours; the constructor and AddKey both
 * uphold the order that Evaluate's binary search needs.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <utility>

namespace tolvan::engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order, just as AddKey inserts after its
    // equals.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                     [](float time, const Keyframe& k) { return time < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (!(span > 0.0f)) return b.value;
    const float t = (time - a.time) / span, t2 = t * t, t3 = t2 * t;
    // Slopes are per unit of time, hence the factor span. Halfway from (0, 0) to (2, 10) with flat
    // slopes, t is 0.5 and the value 5.
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * span * b.inTangent;
}

}  // namespace tolvan::engine
