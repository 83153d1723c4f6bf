/*
 * Arms the one-off context tutorials and starts them. The first SceneSynced builds the steps, each
 * pairing a condition with a tutorial id, while each SceneSynced also looks for running events
 * with an unseen start tutorial. RunTutorialStep turns an id into an instantiated prefab or a
 * popup. The manager draws no window itself: popups go through the function held by
 * ContextTutorialPopupPresenter.
 */
#include "tutorial/ContextTutorialManager.h"

#include <memory>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/Object.h"
#include "economy/Events.h"
#include "economy/RunningEvent.h"
#include "economy/records/EventDesc.h"
#include "quests/DescProgression.h"
#include "tutorial/ContextTutorialConditions.h"
#include "tutorial/TutorialHacks.h"
#include "tutorial/records/TutorialDataDesc.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

namespace {

// Null means that there is no front end or that the design data has no such record.
std::shared_ptr<TutorialDataDesc> FindTutorialData(int32_t tutorialDataDescId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().GetById<TutorialDataDesc>(tutorialDataDescId) : nullptr;
}

bool IsSeen(int32_t tutorialDataDescId) { return Game::DescProgression().IsSeen(tutorialDataDescId); }

}  // namespace

// One presenter shared by all managers, empty at first. It is returned by reference so that
// callers can assign it.
ContextTutorialManager::PopupPresenter& ContextTutorialManager::ContextTutorialPopupPresenter() {
    static PopupPresenter presenter;
    return presenter;
}

// Two handlers on one event with different lifetimes: InitializeSimpleTutorials removes itself on
// its first run, InitializeFarmEventTutorial stays until the destructor.
ContextTutorialManager::ContextTutorialManager() {
    Game::EventBus().Listen<TolvanEvent::SceneSynced>(this, &ContextTutorialManager::InitializeSimpleTutorials);
    Game::EventBus().Listen<TolvanEvent::SceneSynced>(this, &ContextTutorialManager::InitializeFarmEventTutorial);
}

ContextTutorialManager::~ContextTutorialManager() {
    Game::EventBus().Unlisten<TolvanEvent::SceneSynced>(this, &ContextTutorialManager::InitializeSimpleTutorials);
    Game::EventBus().Unlisten<TolvanEvent::SceneSynced>(this, &ContextTutorialManager::InitializeFarmEventTutorial);
}

void ContextTutorialManager::InitializeSimpleTutorials() {
    // Without this, each further scene would clear the steps and build them again.
    Game::EventBus().Unlisten<TolvanEvent::SceneSynced>(this, &ContextTutorialManager::InitializeSimpleTutorials);
    steps.clear();
    AddTutorialStep(std::make_unique<ContextTutorialConditionTravelToSceneGroup>(210012), 370002);
    AddTutorialStep(std::make_unique<ContextTutorialConditionMenuButtonPressed>("EventPass"), 370005);
    AddTutorialStep(std::make_unique<ContextTutorialConditionMenuButtonPressed>("Communication"), 370006);
    AddTutorialStep(std::make_unique<ContextTutorialConditionVisitFriendFarm>(), 370013);
    AddTutorialStep(std::make_unique<ContextTutorialConditionMenuButtonPressed>("FriendListReferral"), 370015);
    AddTutorialStep(std::make_unique<ContextTutorialConditionMinigameStarted>(), 370016);
    // The cooperative objects are explained only to a player past the tutorial by now.
    if (TutorialHacks::HasTutorialCompleted())
        AddTutorialStep(std::make_unique<ContextTutorialConditionBaseEvent>(TolvanEvent::OnFirstInteractionOnCoopObject),
                        370012);
    // These tutorials need nothing but the event itself, so the plain base condition serves for
    // all of them.
    const std::pair<TolvanEvent, int32_t> firstTimes[] = {
        {TolvanEvent::OnFirstFreeEnergyRefill, 370020},
        {TolvanEvent::OnFirstFlexibleInteraction, 370025},
        {TolvanEvent::OnFirstStorageFullInteraction, 370027},
        {TolvanEvent::OnFirstTimeHouseUpgradeUiOpened, 370029},
        {TolvanEvent::OnFirstTimeAchievementsUiOpened, 370030},
    };
    for (const auto& [event, descId] : firstTimes)
        AddTutorialStep(std::make_unique<ContextTutorialConditionBaseEvent>(event), descId);
}

// Takes ownership of the condition. If the tutorial is already seen or its data is missing, the
// condition is destroyed on return and nothing is armed.
void ContextTutorialManager::AddTutorialStep(std::unique_ptr<ContextTutorialCondition> condition,
                                             int32_t tutorialDataDescId) {
    if (IsSeen(tutorialDataDescId)) return;
    // A step whose tutorial is missing from the design data could only fail when it fires.
    if (FindTutorialData(tutorialDataDescId) == nullptr) {
        engine::Debug::LogErrorFormat("ContextTutorialManager: there is no tutorial data {}", tutorialDataDescId);
        return;
    }
    // Taken before the move, which leaves the unique_ptr empty. The step is held by pointer, so
    // the address stored in ParentStep stays valid when the list of steps grows.
    ContextTutorialCondition* armed = condition.get();
    steps.push_back(std::make_unique<ContextTutorialStep>(std::move(condition), tutorialDataDescId));
    armed->ParentStep = steps.back().get();
}

// Called for each synced scene but acts only in the player's own. Several running events can each
// start a tutorial in one pass, and a tutorial not yet seen is started again at the next sync.
void ContextTutorialManager::InitializeFarmEventTutorial() {
    const SceneView* scene = Game::GameLevel().Get();
    if (scene == nullptr || !scene->IsMyScene()) return;
    // A copy: a tutorial template may change the running events while it starts.
    const auto running = Game::Events().RunningEvents;
    for (const auto& event : running) {
        const auto desc = event != nullptr ? event->EventDesc() : nullptr;
        if (desc == nullptr) continue;
        const int32_t descId = desc->tutorialDataEventStartDescId;
        // 0 is what an event record that names no start tutorial holds.
        if (descId > 0 && !IsSeen(descId)) RunTutorialStep(descId);
    }
}

// A prefab named in the record takes precedence over the popup. False is returned only when the
// tutorial data is not found.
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
    // Tested before the call because the presenter starts out empty.
    if (!presenter) {
        engine::Debug::LogErrorFormat("ContextTutorialManager: no window shows the context tutorial {}",
                                      tutorialDataDescId);
        return;
    }
    presenter(tutorialDataDescId);
}

}  // namespace tolvan
