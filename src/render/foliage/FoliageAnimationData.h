#pragma once

// How a plant's pieces sway, shared by the templates: a curve over seconds where 0.5 is
// upright and 0 and 1 are the two extremes, how long a sway lasts and its widest angle.

#include <memory>

#include "engine/animation/AnimationCurve.h"

namespace tolvan {

class FoliageAnimationData {
public:
    engine::AnimationCurve AnimCurve;
    float TimeInSecs = 1.0f;
    float MaxAngle = 30.0f;

    // A swing out, back past upright and home, for templates that name none.
    static std::shared_ptr<const FoliageAnimationData> Default();
};

}  // namespace tolvan
