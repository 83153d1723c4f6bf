#include "tutorial/ContextTutorialManager.h"

#include <memory>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/Object.h"
#include "tutorial/records/TutorialDataDesc.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

namespace {

std::shared_ptr<TutorialDataDesc> FindTutorialData(int32_t tutorialDataDescId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().GetById<TutorialDataDesc>(tutorialDataDescId) : nullptr;
}

}  // namespace

ContextTutorialManager::PopupPresenter& ContextTutorialManager::ContextTutorialPopupPresenter() {
    static PopupPresenter presenter;
    return presenter;
}

ContextTutorialManager::ContextTutorialManager() {
    Game::EventBus().Listen<TolvanEvent::SceneSynced>(this, &ContextTutorialManager::InitializeSimpleTutorials);
    Game::EventBus().Listen<TolvanEvent::SceneSynced>(this, &ContextTutorialManager::InitializeFarmEventTutorial);
}

void ContextTutorialManager::InitializeSimpleTutorials() {
    Game::EventBus().Unlisten<TolvanEvent::SceneSynced>(this, &ContextTutorialManager::InitializeSimpleTutorials);
}

void ContextTutorialManager::InitializeFarmEventTutorial() {}

bool ContextTutorialManager::RunTutorialStep(int32_t tutorialDataDescId) {
    const std::shared_ptr<TutorialDataDesc> desc = FindTutorialData(tutorialDataDescId);
    if (desc == nullptr) {
        engine::Debug::LogErrorFormat("ContextTutorialManager: there is no tutorial data {}", tutorialDataDescId);
        return false;
    }
    if (!desc->tutorialAddonPrefab.empty()) {
        engine::Object::Instantiate(desc->tutorialAddonPrefab);
        return true;
    }
    ShowContextTutorialPopup(tutorialDataDescId);
    return true;
}

void ContextTutorialManager::ShowContextTutorialPopup(int32_t tutorialDataDescId) {
    const PopupPresenter& presenter = ContextTutorialPopupPresenter();
    if (!presenter) {
        engine::Debug::LogErrorFormat("ContextTutorialManager: no window shows the context tutorial {}",
                                      tutorialDataDescId);
        return;
    }
    presenter(tutorialDataDescId);
}

}  // namespace tolvan
