#pragma once

#include "quests/conditions/ConditionStartProduction.h"
#include "quests/subtasks/SubTask.h"

namespace tolvan {

// Productions to be started; those of a recipe can be bought off with premium currency.
class SubTaskStartProduction final : public SubTaskCounterTarget<ConditionStartProduction>, public ISubTaskItem {
public:
    using SubTaskCounterTarget::SubTaskCounterTarget;

    // Only a recipe has ingredients to price.
    bool CanBeSkipped() const override;
    // The missing productions times the ingredients' replacement cost of one, which is
    // rounded up first; 0 when the target is no recipe or nothing is missing.
    int32_t GetSkipCost() const override;
};

}  // namespace tolvan
