#pragma once

// The rig of an icon snapshot: an orthographic camera and the place where the photographed
// model stands. Set-up templates carry one on their root.

#include "engine/camera/Camera.h"
#include "engine/math/Transform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class SnapshotSetup : public engine::Component {
public:
    static void RegisterType();

    engine::Handle<engine::Camera> SnapshotCamera;
    engine::Handle<engine::Transform> SnapshotObjectRoot;
};

}  // namespace tolvan
