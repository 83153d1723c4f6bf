#pragma once

#include "quests/conditions/ItemConditions.h"
#include "quests/subtasks/SubTask.h"

namespace tolvan {

// Goods to be collected; the missing ones can be bought off with premium currency.
class SubTaskItemPickup final : public SubTaskCounterTarget<ConditionItemPickup>, public ISubTaskItem {
public:
    using SubTaskCounterTarget::SubTaskCounterTarget;

    bool CanBeSkipped() const override { return true; }
    // The replacement cost of the missing goods, rounded up once; nothing is missing once
    // the counter passed the target.
    int32_t GetSkipCost() const override;
};

}  // namespace tolvan
