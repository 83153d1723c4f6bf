#pragma once

// The four ways the level's camera can be driven, one at a time, and the two projections.

#include <cstdint>

namespace tolvan {

enum class CameraMode : std::int32_t {
    StickToPlayer = 0,
    ApproachTarget = 1,
    Panning = 2,
    Director = 3,
};

enum class CameraProjectionMode : std::int32_t {
    Orthographic = 0,
    Perspective = 1,
};

const char* CameraModeName(CameraMode mode);
const char* CameraProjectionModeName(CameraProjectionMode mode);

}  // namespace tolvan
