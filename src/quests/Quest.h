#pragma once

// One quest as the client sees it: its design record and one sub-task per objective, in
// objective order, holding the progress the server sent (or, for goods, the stock).

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "quests/records/QuestDesc.h"
#include "quests/subtasks/ISubTask.h"

namespace tolvan {

enum class QuestState : int32_t { Accepted = 0, Running = 1, AllConditionsMet = 2, RewardReceived = 3 };

class Quest {
public:
    static constexpr int32_t NO_QUEST = -1;

    // Builds one sub-task per objective of `questDesc`; an objective without a sub-task
    // keeps an empty slot, so sub-task i always belongs to objective i.
    Quest(int32_t id, std::shared_ptr<const QuestDesc> questDesc, int64_t startTime);
    Quest(Quest&&) = default;
    Quest& operator=(Quest&&) = default;

    int32_t Id = 0;
    std::shared_ptr<const QuestDesc> Desc;
    int64_t StartTime = 0;
    std::vector<std::unique_ptr<ISubTask>> SubTasks;

    QuestTypes QuestType() const { return Desc->questType; }
    // Every sub-task is complete; an empty slot counts as complete. True without objectives.
    bool AllConditionsMet() const;
    // No sub-task is partly done; an empty slot is not. True without objectives.
    bool NoConditionMet() const;
    QuestState GetQuestState() const;

    // Sets one sub-task's progress; an index outside the sub-tasks is logged and ignored.
    void SetTaskProgress(int32_t taskIndex, int32_t counter);
    // Sets the first progress.size() sub-tasks; an array longer than the sub-tasks is
    // logged and changes nothing.
    void SetTaskProgress(std::span<const int32_t> progress);

    // A record of `questDesc` with the counters of a server entry, set one by one (what does
    // not fit the objectives is logged); for the windows that hold entries, not records.
    static Quest FromProgress(std::shared_ptr<const QuestDesc> questDesc, std::span<const int32_t> progress);

    // Whether a server entry with these counters has met every objective of `questDesc`.
    static bool AreAllConditionsMet(const QuestDesc& questDesc, std::span<const int32_t> progress);

    // The sub-task at `index`; none outside the list or for an empty slot.
    const ISubTask* SubTaskAt(int index) const;
};

}  // namespace tolvan
