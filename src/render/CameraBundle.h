#pragma once

// The pair of cameras a scene kind's camera set-up brings: the main world camera and the UI
// camera. The level controller owns it for the life of the scene.

#include "engine/camera/Camera.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class CameraBundle {
public:
    CameraBundle() = default;
    CameraBundle(engine::Camera* mainCamera, engine::Camera* uiCamera);

    // Destroys the UI camera's object; the main camera's object goes with its controller.
    void Dispose();

    engine::Handle<engine::Camera> MainCamera;
    engine::Handle<engine::Camera> UiCamera;
};

}  // namespace tolvan
