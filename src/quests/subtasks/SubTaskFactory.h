#pragma once

#include <cstdint>
#include <memory>

#include "quests/subtasks/ISubTask.h"

namespace tolvan {

class Condition;

// Makes the sub-task that holds the progress of one objective, by the objective's class.
class SubTaskFactory {
public:
    // None, with an error, for no objective or one of a class without a sub-task kind.
    // `questId` is taken for the callers' sake; no kind reads it.
    static std::unique_ptr<ISubTask> CreateSubTask(const std::shared_ptr<const Condition>& condition, int32_t questId,
                                                   int32_t questDescId);
};

}  // namespace tolvan
