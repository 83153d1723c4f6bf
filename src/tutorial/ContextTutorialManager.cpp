#include "tutorial/ContextTutorialManager.h"

#include "core/EventBus.h"
#include "core/Game.h"

namespace tolvan {

ContextTutorialManager::ContextTutorialManager() {
    Game::EventBus().Subscribe(TolvanEvent::SceneSynced,
                               EventHandler(this, &ContextTutorialManager::InitializeSimpleTutorials));
    Game::EventBus().Subscribe(TolvanEvent::SceneSynced,
                               EventHandler(this, &ContextTutorialManager::InitializeFarmEventTutorial));
}

void ContextTutorialManager::InitializeSimpleTutorials(const EventPayload&) {
    Game::EventBus().Unsubscribe(TolvanEvent::SceneSynced,
                                 EventHandler(this, &ContextTutorialManager::InitializeSimpleTutorials));
}

void ContextTutorialManager::InitializeFarmEventTutorial(const EventPayload&) {}

}  // namespace tolvan
