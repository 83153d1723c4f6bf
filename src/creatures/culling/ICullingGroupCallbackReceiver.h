#pragma once

namespace tolvan {

// Told by a CullingGroupManager when the camera starts or stops seeing its object.
class ICullingGroupCallbackReceiver {
public:
    virtual ~ICullingGroupCallbackReceiver() = default;
    virtual void OnVisibilityStateChanged(bool isVisible) = 0;
};

}  // namespace tolvan
