#pragma once

#include "engine/scene/Component.h"

namespace tolvan {

// Fixes the radius (world units) of the object it sits on.
class RadiusOverride : public engine::Component {
public:
    float Radius = 0.0f;
};

}  // namespace tolvan
