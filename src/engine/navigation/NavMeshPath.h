#pragma once

// NavMeshPath: the answer of NavMesh::CalculatePath, reused by agents. The corners run from
// the start (mapped onto the mesh) to the end, or to the closest reachable point when the
// end cannot be reached.

#include <vector>

#include "engine/math/Math.h"

namespace tolvan::engine {

enum class NavMeshPathStatus : int {
    PathComplete = 0,
    PathPartial = 1,
    PathInvalid = 2,
};

class NavMeshPath {
public:
    const std::vector<Vector3>& corners() const { return corners_; }
    NavMeshPathStatus status() const { return status_; }
    // Copies up to results.size() corners and returns how many were copied.
    int GetCornersNonAlloc(std::vector<Vector3>& results) const;
    // No corners, status invalid.
    void ClearCorners();
    // The length of the line through the corners.
    float Length() const;

private:
    friend class NavMesh;
    std::vector<Vector3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

}  // namespace tolvan::engine
