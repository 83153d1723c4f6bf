#pragma once

#include "creatures/culling/ICullingGroupCallbackReceiver.h"
#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"

namespace tolvan {

// One registered object of a CullingGroupManager.
struct CullingGroupTarget {
    engine::Handle<engine::Transform> Transform;
    // Valid while Transform is: the receiver is a component of the same object.
    ICullingGroupCallbackReceiver* CallbackReceiver = nullptr;
    bool IsMovingObject = false;
};

}  // namespace tolvan
