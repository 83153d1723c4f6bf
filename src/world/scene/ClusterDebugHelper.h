#pragma once

// The points a level-generation run tried, kept for the editor's overlay: a flat circle of
// each point's radius 0.3 units above it, green at half opacity for successful points and red
// for failed ones, drawn only while DrawObjectPoints is set.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tolvan {

struct DebugPointRadius {
    engine::Vector3 Point;
    float Radius = 0.0f;
};

class ClusterDebugHelper : public engine::Component {
public:
    void SetPoints(std::vector<DebugPointRadius> successful, std::vector<DebugPointRadius> failed) {
        successfulPoints = std::move(successful);
        failedPoints = std::move(failed);
    }

    static inline bool DrawObjectPoints = false;
    std::vector<DebugPointRadius> successfulPoints;
    std::vector<DebugPointRadius> failedPoints;
};

}  // namespace tolvan
