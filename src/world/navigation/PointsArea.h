#pragma once

// Authored area shapes: a polygon of corner points, its Bézier outline, and the outline the
// level authoring tools clip and triangulate. The running client only carries their values.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "world/navigation/BaseArea.h"
#include "world/navigation/PolyPoint.h"

namespace tolvan {

class PointsArea : public BaseArea {
public:
    std::vector<engine::Handle<PolyPoint>> points;
};

enum class BezierDivisionMode : int32_t { BySegment = 0, ByAngleAndDistance = 1 };

class BezierArea : public PointsArea {
public:
    BezierDivisionMode mode = BezierDivisionMode::BySegment;
    float minAngle = 10.0f;
    float minDistance = 1.0f;
    int segments = 8;
    std::vector<engine::Vector3> results;
};

class ClipperArea : public BezierArea {
public:
    float GapThreshold = 0.0f;
    bool addSteinerPoints = false;
    float steinerPointDistance = 2.0f;
    float steepness = 0.0f;
};

}  // namespace tolvan
