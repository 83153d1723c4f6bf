#pragma once

#include "engine/math/Transform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

// A moving obstacle of the scene; listed in `Game.ObstaclesInScene`.
class ObstacleView : public engine::Component {
public:
    float walkSpeed = 5.0f;
    float runSpeed = 5.0f;
    // The part of the model that moves; none means the object itself.
    engine::Handle<engine::Transform> obstacleTransform;
};

}  // namespace tolvan
