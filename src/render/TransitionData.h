#pragma once

// One eased camera move of the director camera, on real time since start-up.

#include <functional>

#include "engine/math/Math.h"

namespace tolvan {

struct TransitionData {
    float TransitionStart = 0.0f;
    float TransitionEnd = 0.0f;
    engine::Vector3 StartPos;
    engine::Vector3 DestinationPos;
    // Euler angles in degrees.
    engine::Vector3 StartRotation;
    engine::Vector3 DestinationRotation;
    float StartOrthographicSize = 0.0f;
    float FinalOrthographicSize = 0.0f;
    std::function<void()> OnDoneAction;
    bool TransitionRunning = false;
};

}  // namespace tolvan
