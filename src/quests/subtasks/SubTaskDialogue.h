#pragma once

#include "quests/conditions/FlowConditions.h"
#include "quests/subtasks/SubTask.h"

namespace tolvan {

// A dialogue to be held, which only the client sees end: every end of the objective's
// dialogue is reported to the server. Listens from its making until the next scene change,
// or until its quest record is dropped, whichever comes first.
class SubTaskDialogue final : public SubTaskCounterTarget<ConditionDialogue> {
public:
    SubTaskDialogue(std::shared_ptr<const ConditionDialogue> condition, int32_t questDescId);
    ~SubTaskDialogue() override;
    SubTaskDialogue(const SubTaskDialogue&) = delete;
    SubTaskDialogue& operator=(const SubTaskDialogue&) = delete;

    const int32_t questDescId;

private:
    void HandleDialogueUiClosed(int32_t dialogDescId);
    void HandleSceneChange();
    void StopListening();

    bool listening = true;
};

}  // namespace tolvan
