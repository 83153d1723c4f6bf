#pragma once

#include "quests/conditions/ItemConditions.h"
#include "quests/subtasks/SubTask.h"

namespace tolvan {

// Goods to be held: the progress is the player's stock of them right now, so the objective
// completes, and opens again, with the storage and the wallet; the server's counter is not
// read.
class SubTaskItemSilo final : public SubTask<ConditionItemSilo> {
public:
    using SubTask::SubTask;

    int32_t OwnedAmount() const;

    bool IsCompleted() const override { return OwnedAmount() >= ConditionDesc->targetCount; }
    bool IsPartiallyDone() const override { return OwnedAmount() > 0; }
    int32_t GetProgress() const override { return OwnedAmount(); }
    int32_t GetTargetProgress() const override { return ConditionDesc->targetCount; }
};

}  // namespace tolvan
