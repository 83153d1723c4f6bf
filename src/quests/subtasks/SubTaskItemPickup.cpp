/*
 * Prices the goods still missing as one Price: with a target of 10 and a progress of 7, three are
 * charged.
 */
#include "quests/subtasks/SubTaskItemPickup.h"

#include <algorithm>

#include "economy/records/Price.h"

namespace tolvan {

int32_t SubTaskItemPickup::GetSkipCost() const {
    const int32_t missing = std::max(0, ConditionDesc->targetCount - GetProgress());
    if (missing == 0) return 0;
    return Price::CreatePrice(ConditionDesc->targetDescId, missing).GetReplacementCost();
}

}  // namespace tolvan
