#include "tutorial/TutorialManager.h"

#include "core/events/EventBus.h"
#include "core/Game.h"

namespace tolvan {

TutorialManager::TutorialManager() {
    Game::EventBus().Listen<TolvanEvent::TutorialAdded>(this, &TutorialManager::HandleTutorialQuestAdded);
}

void TutorialManager::HandleTutorialQuestAdded() {}

}  // namespace tolvan
