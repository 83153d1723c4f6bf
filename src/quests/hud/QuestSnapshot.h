#pragma once

// What the on-screen quest column keeps of a quest record. The quest list builds new
// records with every message and drops the old ones, and a finished quest's record is gone
// before its portrait plays the completion, so the column keeps values, never the record.

#include <cstdint>
#include <memory>
#include <vector>

#include "quests/Quest.h"

namespace tolvan {

struct SubTaskProgress {
    int32_t progress = 0;
    int32_t target = 0;
    bool completed = true;

    // An empty slot reads as done, as the quest record counts it.
    static SubTaskProgress Of(const ISubTask* subTask) {
        if (subTask == nullptr) return {};
        return {subTask->GetProgress(), subTask->GetTargetProgress(), subTask->IsCompleted()};
    }
};

struct QuestSnapshot {
    std::shared_ptr<const QuestDesc> Desc;
    std::vector<SubTaskProgress> SubTasks;

    static QuestSnapshot Of(const Quest& quest) {
        QuestSnapshot snapshot{quest.Desc, {}};
        for (const auto& subTask : quest.SubTasks) snapshot.SubTasks.push_back(SubTaskProgress::Of(subTask.get()));
        return snapshot;
    }
};

}  // namespace tolvan
