#pragma once

// Show and hide timings of template elements: a duration and a curve each way.

#include "engine/animation/AnimationCurve.h"

namespace tolvan {

class InOutCurveObject {
public:
    virtual ~InOutCurveObject() = default;

    // Registers "Tolvan.InOutCurveObject" (once).
    static void RegisterType();

    float OutTime = 0.33f;
    engine::AnimationCurve OutCurve;
    float InTime = 0.33f;
    engine::AnimationCurve InCurve;
};

}  // namespace tolvan
