#pragma once

// Sweeps an area effect round once each time it is enabled: from StartingAngle by
// TotalRotation degrees about the vertical axis over Duration seconds, eased by `Easing`,
// then it switches itself off.

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace tolvan {

class AreaParticleEffect : public engine::Component {
public:
    // Kept for the templates; the sweep does not read it.
    float Radius = 1.0f;
    float Duration = 1.0f;
    // Linear without keys.
    engine::AnimationCurve Easing;
    float StartingAngle = 0.0f;
    float TotalRotation = 360.0f;
    float finalAngle = 0.0f;
    float elapsed = 0.0f;

    static void RegisterType();

    void OnEnable() override;
    void Update() override;
};

}  // namespace tolvan
