#pragma once

// Turns touches into camera moves, on the scene view's object: two fingers pinch the zoom,
// one finger drags the ground (through the pointer router's current pointer event). The
// frame after a pinch never pans, so lifting one finger of a pinch does not jerk the camera.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class CameraBehaviourManager;

class CameraController : public engine::Component {
public:
    // A pinch of this many pixels on a screen this wide zooms by ZoomPixelFactor per pixel.
    static constexpr float ReferenceScreenWidth = 1920.0f;
    static constexpr float ZoomPixelFactor = -0.005f;
    static inline float ZoomSpeedCheatFactor = 1.0f;

    void SetCameraBehaviourManager(CameraBehaviourManager* manager);
    // The manager's IsPanning.
    bool IsPanning() const;

    void Update() override;

    bool IsPinching = false;
    bool WasPinching = false;
    bool InteractionAllowed = true;
    // The camera behaviour manager it drives (the level controller's).
    engine::Handle<CameraBehaviourManager> cameraManager;

private:
    // Whether touches reach the camera this frame at all.
    bool TouchesReachCamera() const;
    void Pinch(CameraBehaviourManager& manager);
};

}  // namespace tolvan
