#pragma once

// Spins its object about an axis of its own (local space) at Speed degrees per second.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tolvan {

class Rotator : public engine::Component {
public:
    // Kept for the templates; there is no editor to spin in.
    bool UpdateInEditorMode = false;
    engine::Vector3 RotationAxis = engine::Vector3(0.0f, 1.0f, 0.0f);
    float Speed = 100.0f;
    double lastEditorUpdate = 0.0;

    static void RegisterType();

    void UpdateRotation();
    void Update() override { UpdateRotation(); }
};

}  // namespace tolvan
