#pragma once

// Where a reward's effect starts: a point in the scene, or a point on the screen (the slot of
// a reward window, the farmer's off-screen marker).

#include "engine/math/Math.h"

namespace tolvan {

enum class RewardEffectSpace { World = 0, Ui = 1 };

struct RewardPosition {
    engine::Vector3 Position{0.0f, 0.0f, 0.0f};
    RewardEffectSpace EffectSpace = RewardEffectSpace::World;

    bool operator==(const RewardPosition&) const = default;
};

}  // namespace tolvan
