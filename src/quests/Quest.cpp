/*
 * Turns a quest's design record and a row of plain counters into sub-tasks that can say how far
 * the quest is. The constructor lays out the slots, the SetTaskProgress overloads feed counters
 * into them by position, and GetQuestState derives the state from them on each call, so no stored
 * state can go stale. The static helpers run the same path for a bare server entry.
 */
#include "quests/Quest.h"

#include <algorithm>
#include <string>

#include "engine/app/Log.h"
#include "quests/subtasks/SubTaskFactory.h"

namespace tolvan {

// `questDesc` must not be null. It has been moved into Desc before the body runs, so the body
// reads Desc.
Quest::Quest(int32_t id, std::shared_ptr<const QuestDesc> questDesc, int64_t startTime)
    : Id(id), Desc(std::move(questDesc)), StartTime(startTime) {
    SubTasks.reserve(Desc->conditions.size());
    for (const auto& condition : Desc->conditions)
        SubTasks.push_back(SubTaskFactory::CreateSubTask(condition, id, Desc->id));
}

// An empty slot cannot say whether it is done; it neither holds the quest back nor makes it
// look begun.
bool Quest::AllConditionsMet() const {
    return std::all_of(SubTasks.begin(), SubTasks.end(),
                       [](const auto& subTask) { return subTask == nullptr || subTask->IsCompleted(); });
}

bool Quest::NoConditionMet() const {
    return std::none_of(SubTasks.begin(), SubTasks.end(),
                        [](const auto& subTask) { return subTask != nullptr && subTask->IsPartiallyDone(); });
}

QuestState Quest::GetQuestState() const {
    // The order decides the case where both tests hold: a quest with no sub-tasks, or with empty
    // slots alone, is AllConditionsMet and not Accepted.
    if (AllConditionsMet()) return QuestState::AllConditionsMet;
    return NoConditionMet() ? QuestState::Accepted : QuestState::Running;
}

void Quest::SetTaskProgress(int32_t taskIndex, int32_t counter) {
    if (taskIndex < 0 || static_cast<std::size_t>(taskIndex) >= SubTasks.size()) {
        engine::Debug::LogError("Trying to update progress for quest with descId " + std::to_string(Desc->id) +
                                ", but the task index " + std::to_string(taskIndex) + " is not valid");
        return;
    }
    if (auto& subTask = SubTasks[static_cast<std::size_t>(taskIndex)]) subTask->SetProgress(counter);
}

void Quest::SetTaskProgress(std::span<const int32_t> progress) {
    // The length is checked before anything is written. With three sub-tasks, four counters change
    // none of them, while two counters set the first two and leave the third as it was.
    if (progress.size() > SubTasks.size()) {
        engine::Debug::LogError("Trying to update progress for quest with descId " + std::to_string(Desc->id) +
                                ", but the task count " + std::to_string(progress.size()) + " is not valid");
        return;
    }
    for (std::size_t i = 0; i < progress.size(); ++i)
        if (SubTasks[i] != nullptr) SubTasks[i]->SetProgress(progress[i]);
}

Quest Quest::FromProgress(std::shared_ptr<const QuestDesc> questDesc, std::span<const int32_t> progress) {
    Quest quest(1, std::move(questDesc), 0);
    // Setting counters singly keeps those that fit: four counters for three sub-tasks set all
    // three and log the fourth, where the span overload would set none.
    for (std::size_t i = 0; i < progress.size(); ++i) quest.SetTaskProgress(static_cast<int32_t>(i), progress[i]);
    return quest;
}

// The aliasing pointer is non-null but owns nothing, so Desc can be read as usual and `questDesc`
// is not deleted with the temporary record.
bool Quest::AreAllConditionsMet(const QuestDesc& questDesc, std::span<const int32_t> progress) {
    // The record lives only for this question, so it need not share the desc's ownership.
    return FromProgress(std::shared_ptr<const QuestDesc>(std::shared_ptr<const QuestDesc>(), &questDesc), progress)
        .AllConditionsMet();
}

const ISubTask* Quest::SubTaskAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= SubTasks.size()) return nullptr;
    return SubTasks[static_cast<std::size_t>(index)].get();
}

}  // namespace tolvan
