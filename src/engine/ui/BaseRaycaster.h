#pragma once

// A raycaster finds what lies under a pointer for the event system. Enabled raycasters are
// kept in enabling order; the event system asks each one and sorts the results together.

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"

namespace tolvan::engine {

class BaseRaycaster : public Component {
public:
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // The camera whose view the raycaster uses (a Camera component once cameras exist).
    virtual Component* eventCamera() const { return nullptr; }
    // Camera depth for sorting raycasters of different cameras.
    virtual float eventCameraDepth() const { return 0.0f; }
    virtual int sortOrderPriority() const { return 0; }
    virtual int renderOrderPriority() const { return 0; }

    static const std::vector<BaseRaycaster*>& All() { return all_; }

    void OnEnable() override { all_.push_back(this); }
    void OnDisable() override { all_.erase(std::remove(all_.begin(), all_.end(), this), all_.end()); }

private:
    static inline std::vector<BaseRaycaster*> all_;
};

}  // namespace tolvan::engine
