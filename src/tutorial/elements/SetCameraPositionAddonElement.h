#pragma once

// A tutorial step that moves the camera to a point or to the closest view of a desc, a frame
// after it starts.

#include <cstdint>
#include <memory>

#include "engine/math/Math.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

struct FrameDelayedAction;

class SetCameraPositionAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;

    engine::Vector3 targetPosition;
    int32_t targetDescId = -1;
    bool resetZoom = false;

private:
    void Focus();
};

}  // namespace tolvan
