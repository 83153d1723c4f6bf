#pragma once

// The staging of a director shot in an authoring scene: the game camera's parameters, the
// shot being authored, and the staged camera, subject and farmer it is taken from. It does
// nothing while the game runs.

#include "engine/camera/Camera.h"
#include "engine/math/Transform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "render/CameraParameters.h"

namespace tolvan {

class DirectorModeCameraSetup : public engine::Component {
public:
    static void RegisterType();

    CameraParameters GameCameraParameters;
    ::tolvan::DirectorModeCameraParameters DirectorModeCameraParameters;
    engine::Handle<engine::Camera> Camera;
    engine::Handle<engine::Transform> InteractionObject;
    engine::Handle<engine::Transform> Player;
};

}  // namespace tolvan
