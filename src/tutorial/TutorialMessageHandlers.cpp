/*
 * Passes each server message on to the state it concerns: the quest list to `Tutorials`, which
 * works out what was added or removed, and the completed flag to `TutorialHacks`, which decides on
 * the event.
 */
#include "tutorial/TutorialMessageHandlers.h"

#include "core/Game.h"
#include "protocol/IsTutorialCompletedResponseModule.h"
#include "protocol/TutorialQuestListResponseModule.h"
#include "tutorial/TutorialHacks.h"
#include "tutorial/Tutorials.h"

namespace tolvan {

void TutorialMessageHandlers::HandleTutorialQuestListResponse(
    const protocol::TutorialQuestListResponseModule& message) {
    Game::Tutorials().Update(message);
}

void TutorialMessageHandlers::HandleIsTutorialCompletedResponse(
    const protocol::IsTutorialCompletedResponseModule& message) {
    TutorialHacks::HandleIsTutorialCompletedResponse(message.completed);
}

}  // namespace tolvan
