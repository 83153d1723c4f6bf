/*
 * Gives the work states a loop count of at least 1 and the work point named by the controller's
 * parameter, or null.
 */
#include "npc/npcs/NpcWorkStateBase.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace tolvan {

int NpcWorkStateBase::VisualLoopsOf(const ProductionAnimationPoint& point) {
    return std::max(1, point.VisualLoopsInSingleProductionClipRun);
}

const ProductionAnimationPoint* NpcWorkStateBase::ChosenPoint(const engine::Animator& animator) const {
    const int index = animator.GetInteger(ChosenPointIndexParameter);
    // Checked before the cast, which would turn a negative index into a huge one.
    if (index < 0 || index >= static_cast<int>(ProductionAnimationPoints.size())) return nullptr;
    return &ProductionAnimationPoints[static_cast<std::size_t>(index)];
}

}  // namespace tolvan
