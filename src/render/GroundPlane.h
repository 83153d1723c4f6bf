#pragma once

// The ground of a level is the plane at height 0. Where a camera's ray through a point of
// the screen meets it tells the camera what it looks at and a drag what it moves over.

#include <optional>

#include "engine/math/Math.h"

namespace tolvan {

namespace engine {
class Camera;
}

class GroundPlane {
public:
    // The ground point (x, z) under a screen position; (0, 0) without a camera. A ray at or
    // above the horizon never meets the ground: no point.
    static std::optional<engine::Vector2> ScreenPosToZeroLevelPos(const engine::Camera* cam,
                                                                  const engine::Vector2& ssPos);
    // The ground point under the centre of the screen.
    static std::optional<engine::Vector2> CameraLookAtPointOnGround(const engine::Camera* cam);
};

}  // namespace tolvan
