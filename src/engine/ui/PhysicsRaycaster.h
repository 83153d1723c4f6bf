#pragma once

// PhysicsRaycaster: the base for raycasters that hit scene colliders through a camera. It
// finds nothing by itself until physics queries exist; subclasses override Raycast.

#include "engine/math/Math.h"
#include "engine/ui/BaseRaycaster.h"

namespace tolvan::engine {

class PhysicsRaycaster : public BaseRaycaster {
public:
    // Layers the ray hits (bit i for layer i).
    int eventMask = -1;
    float maxRayIntersections = 0;
    // Infinity: as far as the camera sees.
    float maxDistance = Mathf::Infinity;
    Handle<Component> camera;

    Component* eventCamera() const override { return camera.Get(); }
    void Raycast(const PointerEventData&, std::vector<RaycastResult>&) override {}
};

}  // namespace tolvan::engine
