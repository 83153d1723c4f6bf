#include "tutorial/TutorialManager.h"

#include "core/EventBus.h"
#include "core/Game.h"

namespace tolvan {

TutorialManager::TutorialManager() {
    Game::EventBus().Subscribe(TolvanEvent::TutorialAdded,
                               EventHandler(this, &TutorialManager::HandleTutorialQuestAdded));
}

void TutorialManager::HandleTutorialQuestAdded(const EventPayload&) {}

}  // namespace tolvan
