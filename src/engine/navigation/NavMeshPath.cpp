/*
 * Copies out, clears and measures the stored corners.
 */
#include "engine/navigation/NavMeshPath.h"

#include <algorithm>

namespace tolvan::engine {

int NavMeshPath::GetCornersNonAlloc(std::vector<Vector3>& results) const {
    // The buffer keeps its size: 3 slots and 5 corners copy 3, an empty buffer copies 0.
    const std::size_t n = std::min(results.size(), corners_.size());
    std::copy_n(corners_.begin(), n, results.begin());
    return static_cast<int>(n);
}

void NavMeshPath::ClearCorners() {
    corners_.clear();
    status_ = NavMeshPathStatus::PathInvalid;
}

float NavMeshPath::Length() const {
    float length = 0.0f;
    // Fewer than two corners give 0.
    for (std::size_t i = 1; i < corners_.size(); ++i) length += Vector3::Distance(corners_[i - 1], corners_[i]);
    return length;
}

}  // namespace tolvan::engine
