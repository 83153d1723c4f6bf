#pragma once

// One work point of a production building: where an NPC stands and faces when its work
// clip starts, the clips it plays there and how many loops a visit lasts.

#include <cstdint>
#include <limits>

#include "engine/animation/AnimationClip.h"
#include "engine/math/Math.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class ProductionAnimationPoint {
public:
    // A maximum of this many loops asks for endless loops.
    static constexpr int32_t EndlessLoops = std::numeric_limits<int32_t>::max();

    engine::Handle<engine::Transform> AnimationStartPoint;
    engine::AnimationClipRef ProductionInClip;
    engine::AnimationClipRef ProductionLoopClip;
    engine::Vector2Int ProductionLoopsMinMax{1, 1};
    engine::AnimationClipRef ProductionOutClip;
    bool SyncNpcAndProductionAnimStart = false;
    int32_t VisualLoopsInSingleProductionClipRun = 1;
    bool LoopInfinitely = false;

    virtual ~ProductionAnimationPoint() = default;
    virtual bool ShowSimpleInspector() const { return false; }
};

// The same point, shown to the designers with fewer fields.
class ProductionAnimationPointSimple : public ProductionAnimationPoint {
public:
    bool ShowSimpleInspector() const override { return true; }
};

}  // namespace tolvan
