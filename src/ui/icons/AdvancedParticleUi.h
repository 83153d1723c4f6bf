#pragma once

// A particle that flies within a cone of directions and takes its colour over its life from
// a gradient instead of fading out on its own.

#include <vector>

#include "engine/math/Math.h"
#include "ui/icons/ParticleUi.h"

namespace tolvan {

// A colour gradient over 0..1: linear between its keys, the end keys' colours beyond them;
// white without keys.
struct ParticleColorGradient {
    struct Key {
        float time = 0.0f;
        engine::Color color = engine::Color::white;
    };
    std::vector<Key> keys;

    engine::Color Evaluate(float t) const;
};

class AdvancedParticleUi : public ParticleUi {
public:
    engine::Vector3 minMovementDirection{1.0f, 0.0f, 0.0f};
    engine::Vector3 maxMovementDirection{1.0f, 0.0f, 0.0f};
    ParticleColorGradient alphaCurve;

    static void RegisterType();

    void Setup() override;
    bool UpdateInternal() override;
};

}  // namespace tolvan
