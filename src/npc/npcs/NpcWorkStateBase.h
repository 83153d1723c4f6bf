#pragma once

// What the three work states of an NPC's animation controller share: the building's clip
// to follow, the building's work points, and which of them the walk state chose (its index
// travels in the controller's parameter, so the states agree even across re-entries).

#include <optional>
#include <vector>

#include "engine/animation/StateMachineBehaviour.h"
#include "npc/npcs/NpcProductionClipSyncData.h"
#include "npc/npcs/ProductionAnimationPoint.h"

namespace tolvan {

class NpcWorkStateBase : public engine::StateMachineBehaviour {
public:
    static constexpr const char* ChosenPointIndexParameter = "CurrentlyChosenProductionAnimationPointIndex";

    NpcProductionClipSyncData SyncData;
    std::vector<ProductionAnimationPoint> ProductionAnimationPoints;

    // n cycles of the NPC's clip fit into one run of the building's; fewer than one would
    // divide by zero, so they count as one.
    static int VisualLoopsOf(const ProductionAnimationPoint& point);

protected:
    // The point the controller's index names; none for an index outside the list.
    const ProductionAnimationPoint* ChosenPoint(const engine::Animator& animator) const;
};

}  // namespace tolvan
