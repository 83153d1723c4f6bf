#pragma once

// Keeps an object at a fixed place across the camera's view: each frame its object moves
// sideways (along its own left, on the ground plane) until the followed object sits
// horizontalOffset of the camera's visible width to the right of it.

#include "engine/camera/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class CameraFocusHelper : public engine::Component {
public:
    engine::Handle<engine::Camera> cam;
    engine::Handle<engine::GameObject> keepThisInFocus;
    // A fraction of the screen's width.
    float horizontalOffset = 0.0f;

    static void RegisterType();

    void Update() override;
};

}  // namespace tolvan
