#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class CameraBehaviourManager;

// Drives the scene camera from touches; on the scene view's object.
class CameraController : public engine::Component {
public:
    static inline float ZoomSpeedCheatFactor = 1.0f;

    bool IsPinching = false;
    bool WasPinching = false;
    bool InteractionAllowed = true;
    // The camera behaviour manager it drives (the level controller's).
    engine::Handle<CameraBehaviourManager> cameraManager;
};

}  // namespace tolvan
