#include "tutorial/ContextTutorialManager.h"

#include "core/events/EventBus.h"
#include "core/Game.h"

namespace tolvan {

ContextTutorialManager::ContextTutorialManager() {
    Game::EventBus().Listen<TolvanEvent::SceneSynced>(this, &ContextTutorialManager::InitializeSimpleTutorials);
    Game::EventBus().Listen<TolvanEvent::SceneSynced>(this, &ContextTutorialManager::InitializeFarmEventTutorial);
}

void ContextTutorialManager::InitializeSimpleTutorials() {
    Game::EventBus().Unlisten<TolvanEvent::SceneSynced>(this, &ContextTutorialManager::InitializeSimpleTutorials);
}

void ContextTutorialManager::InitializeFarmEventTutorial() {}

}  // namespace tolvan
