// Scene travel: the requests with their checks, and the scene-loading routine that holds
// incoming messages back until the new scene has loaded.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventBus.h"
#include "core/FeatureRegistry.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "core/TravelServices.h"
#include "economy/Wallet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSource.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "net/dispatch/ModuleHold.h"
#include "net/SystemMessageHandlers.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "orders/records/ExpeditionDesc.h"
#include "quests/DescProgression.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "ui/kernel/UiManager.h"
#include "world/assets/AssetManager.h"
#include "world/records/SceneDesc.h"
#include "world/records/SceneGroupDesc.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/SceneView.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A farm that is not the player's own.
class FriendFarmTestView : public SceneView {
public:
    // A farm, but not the player's own: this pair of answers makes a completed sync post
    // VisitFriendFarm, which a plain SceneView does not.
    bool IsAnyFarm() const override { return true; }
    bool IsMyScene() const override { return false; }
};

// Note is a plain function without captured state, so it reaches the running fixture's vectors
// through these two pointers. They are null outside a fixture's lifetime.
std::vector<TolvanEvent>* journal = nullptr;
std::vector<float>* progress = nullptr;

// The event is a template argument because the handler receives only the payload, which is not
// asked which event it belongs to.
template <TolvanEvent E>
void Note(const EventPayload& payload) {
    journal->push_back(E);
    // A progress event without a float is recorded as -1, a value that no expectation accepts, so
    // a missing payload shows up as a failure.
    if (E == TolvanEvent::SceneLoadingProgress) progress->push_back(payload.ValueOr(-1.0f));
}

// Drives travel from both ends: tests call the Game requests or feed server messages to the
// dispatcher, then step a manual clock and read what happened from the event journal, the progress
// values and the Game state. Small scenes registered in memory stand for the levels.
class TravelTest : public ::testing::Test {
protected:
    static constexpr int32_t kFarmGroup = 210001;
    static constexpr int32_t kExpeditionGroup = 220005;
    // The constructor registers this group but no expedition for it. The tests for inviting a
    // friend depend on that: one leaves the expedition unknown, the other adds it.
    static constexpr int32_t kExpedition = 230005;
    static constexpr int32_t kFarmScene = 60001;
    static constexpr int32_t kHouseScene = 60008;

    TravelTest() {
        journal = &events;
        progress = &progressValues;
        clock = std::make_shared<engine::ManualClock>();
        player = std::make_unique<engine::Player>(clock);
        // The hold on incoming messages is shared by the process, so it is released before any
        // test dispatches one.
        ModuleHold::Release();

        // Has to exist before AddGroup and AddScene, which register their records through
        // FrontEnd::Instance().
        FrontEnd& frontEnd = FrontEnd::Create(std::make_shared<VisualDB>());
        handlers = SystemMessageHandlers::AttachTo(frontEnd.TolvanDispatcher());
        dispatcher = frontEnd.TolvanDispatcher();
        AddGroup(kFarmGroup, "farm", false);
        AddGroup(kExpeditionGroup, "expedition_caves", true);
        AddScene(kFarmScene, "Farm");
        AddScene(kHouseScene, "House");
        // The registered name must equal the scene record's SceneLevelName. A load of 60001 finds
        // the record, takes "Farm" from it and gets this description.
        engine::SceneRegistry::Instance().Register("Farm", nlohmann::json::parse(R"({"roots": [{"name": "Barn"}]})"));
        engine::SceneRegistry::Instance().Register("House", nlohmann::json::parse(R"({"roots": [{"name": "Bed"}]})"));

        // Each event listed here also needs a case in Subscribe; without one an empty subscription
        // comes back and the journal never shows the event.
        for (TolvanEvent e :
             {TolvanEvent::LoadingScreenCreated, TolvanEvent::OnSceneChange, TolvanEvent::SceneLoadingProgress,
              TolvanEvent::SceneSynced, TolvanEvent::LoadingScreenFadeOutStart, TolvanEvent::LoadingScreenDestroyed,
              TolvanEvent::VisitFriendFarm, TolvanEvent::OnWalletReset, TolvanEvent::OnCurrencyUpdated}) {
            subscriptions.push_back(Subscribe(e));
        }
        // Subscriptions are queued until the bus next posts, so one post takes them in. This event
        // is not in the list above and therefore leaves no entry in the journal.
        Game::EventBus().Post(TolvanEvent::AudioListenerNeedsPositionUpdate);
        // Every test starts with default services and sets only the ones it needs.
        TravelServices::Instance() = TravelServices{};
    }

    ~TravelTest() override {
        // Comes first, because Note writes through the journal pointers, which are cleared below.
        subscriptions.clear();
        // The services may hold callbacks that capture this fixture or a test's local variables,
        // so they are dropped before those callbacks could run again.
        TravelServices::Instance() = TravelServices{};
        journal = nullptr;
        progress = nullptr;
        // The handlers and the borrowed dispatcher pointer are given up before the reset takes
        // away the front end they came from.
        handlers.reset();
        dispatcher = nullptr;
        testing::TestIsolation::ResetProcessState();
    }

    static EventSubscription Subscribe(TolvanEvent e) {
        switch (e) {
// Note needs its event at compile time while `e` is known only at run time, so each case pairs one
// enum value with its own instance of the template.
#define TOLVAN_NOTE(name) \
    case TolvanEvent::name: return testing::TestIsolation::Subscribe(e, EventHandler(&Note<TolvanEvent::name>));
            TOLVAN_NOTE(LoadingScreenCreated)
            TOLVAN_NOTE(OnSceneChange)
            TOLVAN_NOTE(SceneLoadingProgress)
            TOLVAN_NOTE(SceneSynced)
            TOLVAN_NOTE(LoadingScreenFadeOutStart)
            TOLVAN_NOTE(LoadingScreenDestroyed)
            TOLVAN_NOTE(VisitFriendFarm)
            TOLVAN_NOTE(OnWalletReset)
            TOLVAN_NOTE(OnCurrencyUpdated)
#undef TOLVAN_NOTE
            default: return {};
        }
    }

    static void AddGroup(int32_t id, std::string name, bool isExpedition) {
        auto group = std::make_shared<SceneGroupDesc>();
        group->id = id;
        group->name = std::move(name);
        group->isExpedition = isExpedition;
        FrontEnd::Instance()->DesignDB().Register(group);
    }
    static void AddScene(int32_t id, std::string level) {
        auto scene = std::make_shared<SceneDesc>();
        scene->id = id;
        scene->SceneLevelName = std::move(level);
        FrontEnd::Instance()->DesignDB().Register(scene);
    }

    // Ownership passes to the dispatcher, which handles the message at once or, while a scene
    // loads, keeps it in its queue.
    void Receive(std::unique_ptr<protocol::IModule> module) { dispatcher->Dispatch(std::move(module)); }
    // Starts a load as the server does, with a message, so the tests also cover the handler that
    // reacts to it.
    void LoadScene(int32_t sceneDescId) {
        auto load = std::make_unique<protocol::LoadSceneResponseModule>();
        load->sceneDescId = sceneDescId;
        Receive(std::move(load));
    }
    // The limit of 100 frames at 0.1 seconds allows 10 seconds of game time. False means that the
    // condition was not met, so callers assert the result.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 100) {
        return player->RunUntil(done, maxFrames, 0.1);
    }

    // A loading screen that shows and hides without a transition.
    void UseInstantLoadingScreen() {
        auto& services = TravelServices::Instance();
        // Calls `onShown` before returning, so whatever waits for the screen goes on within the
        // same call. The counter tells whether the screen was asked for at all.
        services.ShowLoadingScreen = [this](std::function<void()> onShown) {
            ++loadingScreenShows;
            onShown();
        };
        services.HideLoadingScreen = [](std::function<void()> onHidden) { onHidden(); };
    }

    std::vector<TolvanEvent> events;
    std::vector<float> progressValues;
    int loadingScreenShows = 0;
    std::shared_ptr<engine::ManualClock> clock;
    std::unique_ptr<engine::Player> player;
    std::shared_ptr<SystemMessageHandlers> handlers;
    TolvanDispatcher* dispatcher = nullptr;
    std::vector<EventSubscription> subscriptions;
};

TEST_F(TravelTest, MessagesDuringTheLoadAreHeldAndProcessedInArrivalOrderAfterIt) {
    LoadScene(kFarmScene);
    // The hold is on as soon as the load message has been handled, before any frame has run.
    EXPECT_FALSE(Game::ProcessNetworkModules());

    auto list = std::make_unique<protocol::CurrencyListResponseModule>();
    list->currencies.emplace_back(50001, 10);
    auto update = std::make_unique<protocol::CurrencyUpdateResponseModule>();
    // The same currency as in the list, with another amount: the list sets 10, then the update
    // sets 3. In the opposite order the wallet would end at 10.
    update->currency->descId = 50001;
    update->currency->amount = 3;
    Receive(std::move(list));
    Receive(std::move(update));
    EXPECT_FALSE(Game::Wallet().HasWalletData()) << "held back while the scene loads";
    EXPECT_EQ(dispatcher->QueuedModules(), 2u);

    ASSERT_TRUE(StepUntil([] { return Game::IsSceneLoaded().IsTrue(); }));
    // The list came first, so the update applies on top of it.
    EXPECT_EQ(Game::Wallet().GetAmount(50001), 3);
    EXPECT_EQ(dispatcher->QueuedModules(), 0u);
    EXPECT_TRUE(Game::ProcessNetworkModules());
    EXPECT_EQ(Game::CurrentSceneName(), "Farm");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Farm");
    // Keeps only the wallet events, since the journal also holds those of the scene change.
    const std::vector<TolvanEvent> walletEvents = [&] {
        std::vector<TolvanEvent> only;
        for (TolvanEvent e : events)
            if (e == TolvanEvent::OnWalletReset || e == TolvanEvent::OnCurrencyUpdated) only.push_back(e);
        return only;
    }();
    EXPECT_THAT(walletEvents, ElementsAre(TolvanEvent::OnWalletReset, TolvanEvent::OnCurrencyUpdated));
}

TEST_F(TravelTest, FirstLoadRunsWithoutTheLoadingScreenAndDoesNotWaitForTheSync) {
    UseInstantLoadingScreen();
    LoadScene(kFarmScene);
    // This flag turning true marks the first load as over; from then on a load uses the loading
    // screen.
    ASSERT_TRUE(StepUntil([] { return Game::ShowLoadingScreenTransitionOnMapChange(); }));
    EXPECT_EQ(loadingScreenShows, 0);
    EXPECT_FALSE(Game::IsSceneSyncCompleted().IsTrue());
    // No sync message has been sent, yet after 1.2 seconds the loading screen counts as gone, so a
    // first load does not wait for one.
    player->RunFor(1.2, 0.1);
    EXPECT_TRUE(Game::IsLoadingScreenDestroyed().IsTrue());
}

TEST_F(TravelTest, LaterLoadShowsTheLoadingScreenAndHidesItAfterTheSync) {
    UseInstantLoadingScreen();
    LoadScene(kFarmScene);
    ASSERT_TRUE(StepUntil([] { return Game::ShowLoadingScreenTransitionOnMapChange(); }));
    // Drops what the first load recorded, so that the front of the journal belongs to the second.
    events.clear();
    progressValues.clear();

    LoadScene(kHouseScene);
    ASSERT_TRUE(StepUntil([] { return Game::IsSceneLoaded().IsTrue(); }));
    // Extra frames after the load give the screen time to fade too early, if it did not wait for
    // the sync.
    player->RunFrames(5, 0.1);
    EXPECT_EQ(loadingScreenShows, 1);
    EXPECT_THAT(events, ::testing::Not(::testing::Contains(TolvanEvent::LoadingScreenFadeOutStart)))
        << "the screen stays up until the server's scene is complete";

    Receive(std::make_unique<protocol::SceneSyncCompletedResponseModule>());
    player->RunFrames(3, 0.1);
    // Two events are checked at the front and three at the end. With at least five entries the two
    // ranges cannot overlap, and neither reads outside the vector.
    ASSERT_GE(events.size(), 5u);
    EXPECT_EQ(events.front(), TolvanEvent::LoadingScreenCreated);
    EXPECT_EQ(events[1], TolvanEvent::OnSceneChange);
    const std::vector<TolvanEvent> tail(events.end() - 3, events.end());
    EXPECT_THAT(tail, ElementsAre(TolvanEvent::SceneLoadingProgress, TolvanEvent::LoadingScreenFadeOutStart,
                                  TolvanEvent::LoadingScreenDestroyed));
    EXPECT_FLOAT_EQ(progressValues.back(), 1.0f);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Farm").IsValid()) << "the old scene is unloaded";
}

TEST_F(TravelTest, ReloadOfTheCurrentSceneLoadsNothingAndReportsNinetyPercent) {
    LoadScene(kFarmScene);
    ASSERT_TRUE(StepUntil([] { return Game::ShowLoadingScreenTransitionOnMapChange(); }));
    progressValues.clear();
    // Puts the flag back as it was before the first load, so the reload runs without the loading
    // screen and without waiting for a sync.
    Game::ShowLoadingScreenTransitionOnMapChange() = false;
    LoadScene(kFarmScene);
    // Even a reload of the same scene first marks it as not loaded, so the wait below cannot
    // succeed on the old state.
    EXPECT_FALSE(Game::IsSceneLoaded().IsTrue());
    ASSERT_TRUE(StepUntil([] { return Game::IsSceneLoaded().IsTrue(); }));
    // Exactly one progress report is expected, because there is no real loading whose steps could
    // be reported.
    EXPECT_THAT(progressValues, ElementsAre(0.9f));
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Farm").IsValid());
}

TEST_F(TravelTest, TravelWhileTheLoadingScreenBlocksIsRefused) {
    testing::LogCapture log;
    TravelServices::Instance().IsLoadingScreenBlocking = [] { return true; };
    Game::TravelToFarm();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "Tried to travel to scene but loading screen is already visible. Aborting as another "
                             "travel request is probably ongoing!"));
    // The progression value shows whether a request went out: it stays 0 when nothing was sent and
    // becomes 2 after a travel.
    EXPECT_EQ(Game::DescProgression().GetValue(kFarmGroup), 0) << "nothing was sent";

    // The same call now goes through, so the refusal above has left nothing behind that blocks
    // later travel.
    TravelServices::Instance().IsLoadingScreenBlocking = [] { return false; };
    Game::TravelToFarm();
    EXPECT_EQ(Game::DescProgression().GetValue(kFarmGroup), 2);
}

TEST_F(TravelTest, LeavingAnExpeditionAsksFirst) {
    std::vector<NotificationPopupRequest> popups;
    TravelServices::Instance().OpenNotificationPopup = [&](NotificationPopupRequest request) {
        popups.push_back(std::move(request));
    };
    engine::GameObject* level = engine::GameObject::Create("Cave");
    auto* view = level->AddComponent<SceneView>();
    // The constructor registered this group as an expedition, and a current level belonging to one
    // is what makes the travel ask first.
    view->SceneGroupDesc_ = FrontEnd::Instance()->DesignDB().GetById<SceneGroupDesc>(kExpeditionGroup);
    Game::GameLevel() = view;

    Game::TravelToFarm();
    // Must be an ASSERT, because popups[0] is read below.
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].HeaderKey, "expedition.go_to_farm_notification.header");
    EXPECT_EQ(popups[0].BodyKey, "expedition.go_to_farm_notification.body");
    EXPECT_EQ(popups[0].CancelKey, "expedition.go_to_farm_notification.cancel");
    EXPECT_EQ(popups[0].ConfirmKey, "expedition.go_to_farm_notification.confirm");
    EXPECT_EQ(Game::DescProgression().GetValue(kFarmGroup), 0) << "cancel sends nothing";

    // The request carries the travel itself as its callback, so running it stands for the player's
    // press on confirm.
    popups[0].OnConfirm();
    EXPECT_EQ(Game::DescProgression().GetValue(kFarmGroup), 2);
}

TEST_F(TravelTest, SceneSyncOnAFriendsFarmAlsoPostsVisitFriendFarm) {
    engine::GameObject* level = engine::GameObject::Create("FriendFarm");
    Game::GameLevel() = level->AddComponent<FriendFarmTestView>();
    Receive(std::make_unique<protocol::SceneSyncCompletedResponseModule>());
    EXPECT_THAT(events, ElementsAre(TolvanEvent::SceneSynced, TolvanEvent::VisitFriendFarm));

    events.clear();
    Game::IsSceneSyncCompleted().Unset();  // as the scene change between the two farms does
    engine::GameObject* own = engine::GameObject::Create("OwnFarm");
    // A plain SceneView in place of the friend's farm: the same message now posts only
    // SceneSynced.
    Game::GameLevel() = own->AddComponent<SceneView>();
    Receive(std::make_unique<protocol::SceneSyncCompletedResponseModule>());
    EXPECT_THAT(events, ElementsAre(TolvanEvent::SceneSynced));
}

TEST_F(TravelTest, TravelWaitsForTheRequiredAssetStageAndLogsTheWaitOnce) {
    testing::LogCapture log;
    UseInstantLoadingScreen();
    // With immediate loading off, the required stage stays missing until OnStageLoaded reports it,
    // which lets the test hold the travel in its waiting state.
    AssetManager::Instance().LoadStagesImmediately = false;
    AssetManager::Instance().SetRequiredStage(AssetStage::All);
    Game::TravelToFarm();
    EXPECT_TRUE(Game::isDownloadingAssets());
    EXPECT_EQ(loadingScreenShows, 1);
    // Several frames of waiting, so a message logged once per frame would be counted more than
    // once below.
    player->RunFrames(5, 0.1);
    EXPECT_EQ(Game::DescProgression().GetValue(kFarmGroup), 0);
    AssetManager::Instance().OnStageLoaded(AssetStage::All);
    player->RunFrames(2, 0.1);
    EXPECT_EQ(Game::DescProgression().GetValue(kFarmGroup), 2);
    int waits = 0;
    // Counts the matching lines, since a plain search could not tell one message from five.
    for (const auto& line : log.Messages(engine::LogType::Log))
        if (line.find("We are waiting for asset download to finish!") != std::string::npos) ++waits;
    EXPECT_EQ(waits, 1);
    EXPECT_TRUE(log.AnyContains("AssetManager has required stage loaded. Continue to travel!"));

    // The load that follows finds the screen up already and does not show it again.
    LoadScene(kFarmScene);
    EXPECT_FALSE(Game::isDownloadingAssets());
    EXPECT_EQ(loadingScreenShows, 1);
}

TEST_F(TravelTest, InviteToAnUnknownExpeditionSendsNothing) {
    testing::LogCapture log;
    // The group is known but no expedition refers to it, so the lookup fails and the travel ends
    // with an error.
    Game::TravelInviteFriendTo(kExpeditionGroup, 77);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Could not find any Expedition to the sceneGroupDescId: " +
                                                         std::to_string(kExpeditionGroup)));
    EXPECT_EQ(Game::DescProgression().GetValue(kExpeditionGroup), 0);
}

TEST_F(TravelTest, InviteToAKnownExpeditionGoesAhead) {
    auto expedition = std::make_shared<ExpeditionDesc>();
    expedition->id = kExpedition;
    // Links the expedition to its group, the way by which the invitation finds it. The update
    // message below names the same expedition by its id.
    expedition->sceneGroupDescId = kExpeditionGroup;
    FrontEnd::Instance()->DesignDB().Register(expedition);
    auto update = std::make_unique<protocol::ExpeditionUpdateResponseModule>();
    update->descId = kExpedition;
    Receive(std::move(update));
    Game::TravelInviteFriendTo(kExpeditionGroup, 77);
    EXPECT_EQ(Game::DescProgression().GetValue(kExpeditionGroup), 2);
}

TEST_F(TravelTest, ASceneChangeDisposesTheWindowManagersSceneWindowsAndActions) {
    engine::GameObject* root = engine::GameObject::Create("UI");
    // The window manager outlives the scene change, so the window under it goes only if it is
    // disposed on purpose, not because its scene was unloaded.
    engine::Object::DontDestroyOnLoad(root);
    engine::GameObject* container = engine::GameObject::Create("Dynamic", root->transform());
    auto* ui = root->AddComponent<UiManager>();
    ui->dynamicElements = container;
    const engine::Handle<engine::GameObject> sceneWindow(engine::GameObject::Create("Window", container->transform()));
    std::vector<std::string> ran;
    // The last argument ties the action to the scene. Both actions have the same delay, so only
    // this flag can explain why one runs and the other does not.
    ui->AddTimeDelayedAction([&ran] { ran.push_back("scene-bound"); }, 0.5f, true);
    ui->AddTimeDelayedAction([&ran] { ran.push_back("kept"); }, 0.5f, false);

    LoadScene(kFarmScene);
    ASSERT_TRUE(StepUntil([] { return Game::IsSceneLoaded().IsTrue(); }));
    // One second is twice the delay of 0.5, so any action still waiting has run by the end.
    player->RunFor(1.0, 0.1);

    EXPECT_FALSE(sceneWindow);
    EXPECT_THAT(ran, ElementsAre("kept"));
}

// A feature hears of each step of a scene change from the registry: the old scene left
// (before its views go), the new one loaded, the server's scene data arrived.
TEST_F(TravelTest, AFeaturesSceneHooksRunOnLeavingEnteringAndSyncingTheScene) {
    // Puts the saved registry back when the test ends, also when a failed ASSERT returns early, so
    // these hooks do not reach other tests.
    struct RestoreRegistry {
        FeatureRegistry saved = FeatureRegistry::Instance();
        ~RestoreRegistry() { FeatureRegistry::Instance() = saved; }
    } restore;
    std::vector<std::string> steps;
    FeatureRegistry::Instance().AddSceneHooks({.SceneLeft = [&steps] { steps.push_back("left"); },
                                               .SceneEntered = [&steps] { steps.push_back("entered"); },
                                               .SceneSynced = [&steps] { steps.push_back("synced"); }});

    LoadScene(kFarmScene);
    ASSERT_TRUE(StepUntil([] { return Game::IsSceneLoaded().IsTrue(); }));
    // A loaded scene is not yet a synced one: the third hook stays silent until the server's
    // message arrives below.
    EXPECT_THAT(steps, ElementsAre("left", "entered"));
    Receive(std::make_unique<protocol::SceneSyncCompletedResponseModule>());
    EXPECT_THAT(steps, ElementsAre("left", "entered", "synced"));
}

}  // namespace
}  // namespace tolvan
