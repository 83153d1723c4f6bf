#pragma once

// Moves along a polyline at constant speed: a progress from 0 to 1 gives the point that far
// along the path's length. Swipe demonstrations and camera flights use it.

#include <vector>

#include "engine/math/Math.h"

namespace tolvan {

class Vector3Lerper {
public:
    // Uses the caller's list and may append to it: a path of fewer than 2 points gets the
    // fill-up points (0, 0, 0) and (1, 1, 1) (logged).
    explicit Vector3Lerper(std::vector<engine::Vector3>& path);

    // Progress is clamped to [0, 1]; segments of zero length are skipped.
    engine::Vector3 GetPoint(float progress) const;

    float totalLength = 0.0f;

private:
    std::vector<engine::Vector3>& path;
};

}  // namespace tolvan
