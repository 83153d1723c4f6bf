/*
 * Stores the server's answer and compares it with the one before to choose which event, if any, to
 * post.
 */
#include "tutorial/TutorialHacks.h"

#include "core/events/EventBus.h"
#include "core/Game.h"

namespace tolvan {

void TutorialHacks::HandleIsTutorialCompletedResponse(bool completed) {
    const std::optional<bool> previous = hasTutorialCompletedFlag;
    hasTutorialCompletedFlag = completed;
    // A first answer of true posts only the initialised event. Completion is posted for false
    // followed by true; a repeated true posts nothing.
    if (!previous.has_value()) {
        Game::EventBus().Post<TolvanEvent::HasTutorialCompletedFlagInitialized>();
    } else if (completed && !*previous) {
        Game::EventBus().Post<TolvanEvent::TutorialCompleted>();
    }
}

}  // namespace tolvan
