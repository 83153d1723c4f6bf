/*
 * Tells the server when the objective's dialogue closes. The constructor subscribes to the closing
 * and scene change events, and StopListening removes both, on a scene change or at destruction.
 * Progress is not changed here, and a completed objective still reports.
 */
#include "quests/subtasks/SubTaskDialogue.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/app/Log.h"
#include "protocol/DialogueConditionRequestModule.h"

namespace tolvan {

SubTaskDialogue::SubTaskDialogue(std::shared_ptr<const ConditionDialogue> condition, int32_t questDescId_)
    : SubTaskCounterTarget(std::move(condition)), questDescId(questDescId_) {
    Game::EventBus().Listen<TolvanEvent::DialogueUiClosed>(this, &SubTaskDialogue::HandleDialogueUiClosed);
    Game::EventBus().Listen<TolvanEvent::OnSceneChange>(this, &SubTaskDialogue::HandleSceneChange);
}

// A replaced quest record must not go on reporting beside the one that replaced it.
SubTaskDialogue::~SubTaskDialogue() { StopListening(); }

void SubTaskDialogue::StopListening() {
    // Lets the destructor follow a scene change without unsubscribing twice.
    if (!listening) return;
    listening = false;
    Game::EventBus().Unlisten<TolvanEvent::DialogueUiClosed>(this, &SubTaskDialogue::HandleDialogueUiClosed);
    Game::EventBus().Unlisten<TolvanEvent::OnSceneChange>(this, &SubTaskDialogue::HandleSceneChange);
}

void SubTaskDialogue::HandleSceneChange() { StopListening(); }

void SubTaskDialogue::HandleDialogueUiClosed(int32_t dialogDescId) {
    if (!listening || dialogDescId != GetTargetDescId()) return;
    protocol::DialogueConditionRequestModule request;
    // The dialogue's id serves only as the filter above; the server is sent the quest's id.
    request.descId = questDescId;
    // A failed send is logged and not repeated; only another closing of the dialogue reports
    // again.
    if (!ModuleSender::SendToServer(request))
        engine::Debug::LogWarningFormat("SubTaskDialogue: no connection for the dialogue of quest {}", questDescId);
}

}  // namespace tolvan
