#pragma once

// On the root of a camera set-up template: names the main and the UI camera inside it.

#include "engine/camera/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class CameraBundleLinker : public engine::Component {
public:
    static void RegisterType();

    engine::Handle<engine::Camera> MainCamera;
    engine::Handle<engine::Camera> UiCamera;
};

}  // namespace tolvan
