#pragma once

// PhysicsRaycaster: finds the scene colliders under the pointer through a camera (the one
// named, else the camera on its own object), nearest first, on the layers both its event
// mask and the camera's culling mask hold, within maxDistance and the camera's far plane.

#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/BaseRaycaster.h"

namespace tolvan::engine {

class Camera;

class PhysicsRaycaster : public BaseRaycaster {
public:
    // Layers the ray hits (bit i for layer i).
    int eventMask = -1;
    // 0 for every collider along the ray; otherwise at most that many.
    float maxRayIntersections = 0;
    // Infinity: as far as the camera sees.
    float maxDistance = Mathf::Infinity;
    Handle<Component> camera;

    Component* eventCamera() const override;
    float eventCameraDepth() const override;
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;

private:
    Camera* UsedCamera() const;
};

}  // namespace tolvan::engine
