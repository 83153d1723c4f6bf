#pragma once

// What the measures of GameObjectUtils ask of the components that steer them. The world's
// RadiusOverride and the renderers' BoundsOverride implement these, so the measures stay in
// core while the components live with their subsystems.

namespace tolvan {

// Fixes the radius of the object it sits on.
class IRadiusOverride {
public:
    virtual ~IRadiusOverride() = default;
    virtual float OverrideRadius() const = 0;
};

// The renderers of the object it sits on are left out of the bounds measures.
class IBoundsOverride {
public:
    virtual ~IBoundsOverride() = default;
};

}  // namespace tolvan
