#pragma once

#include "core/util/MeasureOverrides.h"
#include "engine/scene/Component.h"

namespace tolvan {

// Fixes the radius (world units) of the object it sits on.
class RadiusOverride : public engine::Component, public IRadiusOverride {
public:
    float Radius = 0.0f;

    float OverrideRadius() const override { return Radius; }
};

}  // namespace tolvan
