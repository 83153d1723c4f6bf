/*
 * Builds a curve from JSON, gathering the keys in a local list and assigning it only after the
 * last one has passed its checks.
 */
#include "engine/animation/AnimationCurveReader.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan::engine {

void ReadAnimationCurve(AnimationCurve& curve, const nlohmann::json& json, ReadContext& context) {
    if (!json.is_array()) {
        Debug::LogError(context.Where() + ": a curve is a list of keys");
        return;
    }
    std::vector<Keyframe> keys;
    for (const nlohmann::json& key : json) {
        if (!key.is_array() || key.size() < 2 || !key[0].is_number() || !key[1].is_number()) {
            Debug::LogError(context.Where() + ": a curve key is [time, value] with optional slopes");
            return;
        }
        Keyframe frame{key[0].get<float>(), key[1].get<float>()};
        // Slopes count only as a pair: a key with three elements, or with a slope that is no
        // number, is accepted with both at 0.
        if (key.size() >= 4 && key[2].is_number() && key[3].is_number()) {
            frame.inTangent = key[2].get<float>();
            frame.outTangent = key[3].get<float>();
        }
        keys.push_back(frame);
    }
    // The constructor sorts, so keys may be listed in any order.
    curve = AnimationCurve(std::move(keys));
}

}  // namespace tolvan::engine
