#pragma once

#include "engine/scene/Component.h"

namespace tolvan {

// Drives the scene camera from touches; on the scene view's object.
class CameraController : public engine::Component {
public:
    static inline float ZoomSpeedCheatFactor = 1.0f;

    bool IsPinching = false;
    bool WasPinching = false;
    bool InteractionAllowed = true;
};

}  // namespace tolvan
