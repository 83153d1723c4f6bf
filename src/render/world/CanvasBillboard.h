#pragma once

// Keeps a world-space canvas facing the camera after every frame's moves, and a little
// towards it (offsetToCam units along the camera's view) so that it draws in front of the
// object it labels.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tolvan {

class CanvasBillboard : public engine::Component {
public:
    float offsetToCam = 0.0f;
    engine::Vector3 baseLocalPos;

    static void RegisterType();

    void Awake() override { baseLocalPos = transform()->localPosition(); }
    void LateUpdate() override;
};

}  // namespace tolvan
