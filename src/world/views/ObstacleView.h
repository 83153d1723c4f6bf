#pragma once

#include "engine/scene/Component.h"

namespace tolvan {

// A moving obstacle of the scene; listed in `Game.ObstaclesInScene`.
class ObstacleView : public engine::Component {
public:
    float walkSpeed = 5.0f;
    float runSpeed = 5.0f;
};

}  // namespace tolvan
