#pragma once

// The bases of the sub-task kinds: one objective record, and for counted objectives the
// server's counter of it.

#include <memory>
#include <utility>

#include "quests/subtasks/ISubTask.h"

namespace tolvan {

template <class TCondition>
class SubTask : public virtual ISubTask {
public:
    explicit SubTask(std::shared_ptr<const TCondition> condition) : ConditionDesc(std::move(condition)) {}

    const std::shared_ptr<const TCondition> ConditionDesc;

    void SetProgress(int32_t) override {}
    int32_t GetProgress() const override { return 0; }
    int32_t GetTargetProgress() const override { return 0; }
    bool CanBeSkipped() const override { return false; }
    int32_t GetSkipCost() const override { return 0; }
};

template <class TCounterCondition>
class SubTaskCounter : public SubTask<TCounterCondition>, public virtual ISubTaskCounter {
public:
    using SubTask<TCounterCondition>::SubTask;

    int32_t Counter = 0;

    bool IsCompleted() const override { return Counter >= this->ConditionDesc->targetCount; }
    bool IsPartiallyDone() const override { return Counter > 0; }
    void SetProgress(int32_t progress) override { Counter = progress; }
    int32_t GetProgress() const override { return Counter; }
    int32_t GetTargetProgress() const override { return this->ConditionDesc->targetCount; }
    // Through the progress slots, so a kind that reads its progress elsewhere counts alike.
    int32_t GetTargetAmount() const override { return GetTargetProgress(); }
    int32_t GetCompletedAmount() const override { return GetProgress(); }
};

template <class TCounterCondition>
class SubTaskCounterTarget : public SubTaskCounter<TCounterCondition>, public virtual ISubTaskCounterTarget {
public:
    using SubTaskCounter<TCounterCondition>::SubTaskCounter;

    int32_t GetTargetDescId() const override { return this->ConditionDesc->targetDescId; }
};

}  // namespace tolvan
