#pragma once

// A curve as data: a list of keys, each [time, value] or [time, value, inTangent, outTangent].

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/AnimationCurve.h"

namespace tolvan::engine {

class ReadContext;

// A malformed list is logged with the field's place and leaves the curve as it was.
void ReadAnimationCurve(AnimationCurve& curve, const nlohmann::json& json, ReadContext& context);

}  // namespace tolvan::engine
