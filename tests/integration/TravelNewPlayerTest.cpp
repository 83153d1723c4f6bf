// The client against the scripted new-player session of the test server on loopback:
// from the login answer to the synced farm, then a travel request answered by the server,
// and requests the server's rules answer, refuse, or refuse because the client was wrong.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "avatars/records/ActorDesc.h"
#include "avatars/records/FarmerDesc.h"
#include "avatars/FarmerView.h"
#include "client/ClientTypes.h"
#include "core/Account.h"
#include "core/events/EventBus.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "economy/Wallet.h"
#include "minigames/Minigame.h"
#include "minigames/MinigameDesc.h"
#include "minigames/actors/MinigameActorDesc.h"
#include "minigames/actors/MinigameActorView.h"
#include "engine/app/Application.h"
#include "engine/NavigationTestSupport.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSource.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "net/dispatch/ModuleHold.h"
#include "net/transport/NetworkPoll.h"
#include "net/transport/ServerConnection.h"
#include "net/time/ServerTime.h"
#include "net/SystemMessageHandlers.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "platform/IoService.h"
#include "production/Storage.h"
#include "protocol/AddAuthProviderRequestModule.h"
#include "protocol/EVoucherRedeemRequestModule.h"
#include "protocol/EVoucherRedeemResponseModule.h"
#include "protocol/FarmExpansionUnlockRequestModule.h"
#include "protocol/GiftClaimRequestModule.h"
#include "protocol/MailSetReadRequestModule.h"
#include "protocol/MovementRequestModule.h"
#include "protocol/PlayerHasAssetDataRequestModule.h"
#include "economy/records/RewardPoolDesc.h"
#include "quests/Quests.h"
#include "social/GiftObjectView.h"
#include "social/records/GiftObjectDesc.h"
#include "world/records/GiftingConfigDesc.h"
#include "quests/records/ConditionObjectsInsideArea.h"
#include "quests/records/QuestDesc.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "testserver/game/GameServer.h"
#include "testserver/scenario/NewPlayerScenario.h"
#include "tutorial/Tutorials.h"
#include "world/assets/AssetManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjViewRegistry.h"
#include "world/records/AreaDesc.h"
#include "world/records/RoomDesc.h"
#include "world/scene/RoomView.h"
#include "world/scene/RoomsController.h"
#include "world/records/SceneDesc.h"
#include "world/records/SceneGroupDesc.h"
#include "world/desc/SpawnableObjectDesc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

using namespace std::chrono_literals;
using testserver::NewPlayerScenario;

// Runs the client's front end and connection against a scripted server session in the same process
// and checks both sides: the client through its game state and views, the server through its log,
// its counts of sent messages and its world. A test registers the records its scenes need, calls
// Connect, starts the scenario and then repeats frames until a condition holds. Those frames drive
// everything: they move the clock, update the connection, let the scenario answer and poll the
// sockets. Event handlers here are plain functions, so they reach the running test through
// namespace-scope variables, which the fixture or the test has to set first.
std::vector<TolvanEvent>* seen = nullptr;
// The payload does not say which event it belongs to, so the event is a template argument and each
// instantiation is a handler of its own. `seen` must point at a live vector whenever one of them
// runs.
template <TolvanEvent E>
void Note(const EventPayload&) {
    seen->push_back(E);
}

class TravelNewPlayerTest : public ::testing::Test {
protected:
    TravelNewPlayerTest() : clock(std::make_shared<engine::ManualClock>()), player(clock) {
        seen = &events;
        ModuleHold::Release();
        ServerTime::Reset();
        NetworkPoll::Install(player);
        // The front end comes before the handlers, which attach to its dispatcher, and before the
        // records, which go into its design database.
        FrontEnd& frontEnd = FrontEnd::Create(std::make_shared<VisualDB>());
        SystemMessageHandlers::AttachTo(frontEnd.TolvanDispatcher());
        // The hooks are process-wide. The fixture keeps the previous set, since its own hook
        // captures `this` and must be gone before the fixture is.
        savedHooks = SystemMessageHandlers::Hooks();
        SystemMessageHandlers::Hooks().OnLoginSuccess = [this] { ++loginSuccesses; };

        // The server names scenes and groups by number. These records turn the farm's number into
        // the level name "Farm", and the registry below supplies a scene of that name with a
        // single root object.
        auto group = std::make_shared<SceneGroupDesc>();
        group->id = NewPlayerScenario::kFarmSceneGroup;
        group->name = "farm";
        frontEnd.DesignDB().Register(group);
        auto farm = std::make_shared<SceneDesc>();
        farm->id = NewPlayerScenario::kFarmScene;
        farm->SceneLevelName = "Farm";
        frontEnd.DesignDB().Register(farm);
        engine::SceneRegistry::Instance().Register("Farm", nlohmann::json::parse(R"({"roots": [{"name": "Farm"}]})"));

        subscriptions.push_back(testing::TestIsolation::Subscribe(TolvanEvent::Login, &Note<TolvanEvent::Login>));
        subscriptions.push_back(
            testing::TestIsolation::Subscribe(TolvanEvent::SceneSynced, &Note<TolvanEvent::SceneSynced>));
        subscriptions.push_back(testing::TestIsolation::Subscribe(TolvanEvent::LoadingScreenDestroyed,
                                                                  &Note<TolvanEvent::LoadingScreenDestroyed>));

        testserver::GameServerOptions options;
        // The client's socket lives on the main I/O service of this thread, so the server has to
        // poll it whenever it blocks, as in Connect's wait for the peer.
        options.WebSocket.WaitPump = [] { platform::IoService::Main().Poll(); };
        server = std::make_unique<testserver::GameServer>(options);
        // Installed before a connection exists and kept after it is gone, hence the check for
        // null.
        player.AddPhaseCallback(engine::FramePhase::Update, [this] {
            if (connection) connection->Update();
        });
    }

    ~TravelNewPlayerTest() override {
        // The subscriptions go before `seen` is cleared, because a handler called in between would
        // write through a null pointer.
        subscriptions.clear();
        SystemMessageHandlers::Hooks() = savedHooks;
        seen = nullptr;
        connection.reset();
        // The scene a test reached is not the next test's.
        Game::IsSceneSyncCompleted().Unset();
        Game::IsSceneLoaded().Unset();
        Game::IsLoadingScreenDestroyed().Unset();
        engine::Application::Reset();
        ServerTime::Reset();
        testing::TestIsolation::ResetProcessState();
    }

    // `world`: the server's world, when the test keeps its clock; the scenario's own otherwise.
    void Connect(testserver::GameWorld* world = nullptr) {
        connection = std::make_unique<ServerConnection>();
        connection->InitializeNetworkLayer(NetworkLayerTypes::WebSocket);
        connection->Connect(server->WebSocketUrl(), 0, GameserverLoginData{AuthProvider::guest, "token", "s", "en"});
        auto peer = server->WaitForConnection();
        ASSERT_TRUE(peer);
        ASSERT_TRUE(FramesUntil([&] { return connection->IsConnected(); }));
        // No login scene is built in these tests, so the flag of the connection attempt is cleared
        // here by hand.
        connection->IsConnecting = false;
        // From here on FramesUntil also pumps the scenario; the wait for the connection above ran
        // without one.
        scenario = world != nullptr ? std::make_unique<NewPlayerScenario>(*world, peer)
                                    : std::make_unique<NewPlayerScenario>(peer);
    }

    // The records of the meadow and its herding minigame, as the client's bundles hold them.
    static void RegisterTheMeadow() {
        RegisterClientTypes();
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        auto farmerDesc = std::make_shared<FarmerDesc>();
        farmerDesc->id = NewPlayerScenario::kFarmerDesc;
        db.Register(farmerDesc);
        auto group = std::make_shared<SceneGroupDesc>();
        group->id = kMeadowGroup;
        group->sceneDescId = kMeadow;
        db.Register(group);
        auto meadow = std::make_shared<AdventureDesc>();
        meadow->id = kMeadow;
        meadow->SceneLevelName = "Meadow";
        meadow->parentSceneGroupDescId = kMeadowGroup;
        db.Register(meadow);
        engine::SceneRegistry::Instance().Register("Meadow", nlohmann::json::parse(R"({"roots": [{"name": "Meadow"}]})"));
        auto herding = std::make_shared<MinigameDesc>();
        herding->id = kHerding;
        herding->questDescId = kHerdingQuest;
        db.Register(herding);
        auto quest = std::make_shared<QuestDesc>();
        quest->id = kHerdingQuest;
        auto inPen = std::make_shared<ConditionObjectsInsideArea>();
        inPen->objectDescId = kSheepDesc;
        inPen->areaDescId = kPen;
        // Two sheep in the pen finish the quest although the server puts three actors in the
        // meadow, so one is left over at the end.
        inPen->targetCount = 2;
        quest->conditions.push_back(inPen);
        db.Register(quest);
        for (const std::int32_t id : {400002, kPen}) {
            auto area = std::make_shared<AreaDesc>();
            area->id = id;
            db.Register(area);
        }
        auto sheepDesc = std::make_shared<MinigameActorDesc>();
        sheepDesc->id = kSheepDesc;
        sheepDesc->runTargetDistance = 4.0f;
        db.Register(sheepDesc);
    }

    // From the login to the meadow with its minigame started, the meadow's ground laid for
    // the sheep's paths; `each` runs every frame (a test's server clock).
    void EnterTheMeadow(const std::function<void()>& each = [] {}) {
        scenario->SetFarmSize(1);
        scenario->Start();
        ASSERT_TRUE(FramesUntil([] { return Game::IsSceneSyncCompleted().IsTrue() && Game::IsSceneLoaded().IsTrue(); }));
        // A separate wait, since the farm can be synced before the client allows a map change with
        // a loading screen.
        ASSERT_TRUE(FramesUntil([] { return Game::ShowLoadingScreenTransitionOnMapChange(); }));
        TravelAndWait(kMeadowGroup, "Meadow", each);
        ASSERT_TRUE(FramesUntil([] { return Game::Minigame().IsActive(); }));
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        // The object stays inactive while the surface gets its settings and sources, so the
        // component is first enabled with its ground complete.
        ground->SetActive(false);
        auto* surface = ground->AddComponent<engine::NavMeshSurface>();
        surface->collectObjects = engine::CollectObjects::Children;
        surface->SetSources({engine::testing::Slab(-19, 19, -19, 19)});
        ground->SetActive(true);
        // The player's own farmer is set by hand, because TapFromTheEast moves it and passes it to
        // the sheep.
        Game::Me() = ObjViewRegistry::Instance().GetView<FarmerView>(NewPlayerScenario::kFarmerObjectId);
        ASSERT_NE(Game::Me().Get(), nullptr);
    }

    void TravelAndWait(std::int32_t sceneGroup, const std::string& sceneName, const std::function<void()>& each) {
        Game::TravelTo(sceneGroup);
        ASSERT_TRUE(FramesUntil(
            [&] {
                each();
                // The sync flag alone could still be true for the scene being left, so the name of
                // the new scene has to match as well.
                return Game::CurrentSceneName() == sceneName && Game::IsSceneSyncCompleted().IsTrue();
            },
            10000ms));
    }

    // The farmer taps the sheep from 3 m east of it, so that it runs due west into the pen.
    static void TapFromTheEast(std::int32_t sheepId) {
        const auto sheep = ObjViewRegistry::Instance().GetView<MinigameActorView>(sheepId);
        ASSERT_NE(sheep.Get(), nullptr);
        const engine::Vector3 at = sheep->Position();
        // Only x differs from the sheep's position, so the direction away from the farmer is
        // exactly minus x, with no sideways part that could miss the pen.
        Game::Me()->transform()->SetPosition({at.x + 3.0f, at.y, at.z});
        sheep->Interact(Game::Me().Get());
    }

    // These ids have to agree with the ones the scenario sends. Some also stand as text in the
    // expected server log lines, such as "minigame quest 460201 complete" and "in area 400003", so
    // a change here has to be made there too.
    static constexpr std::int32_t kMeadowGroup = 210020, kMeadow = 60030, kHerding = 280001, kHerdingQuest = 460201;
    static constexpr std::int32_t kSheepDesc = 290001, kPen = 400003;

    // Frames of 0.1 s until `done`, with the scenario answering in between.
    // A scene of a farm kind (the farm, the house) and the scene group it belongs to.
    static void RegisterFarmScene(DesignDB& db, std::int32_t sceneId, const std::string& levelName,
                                  std::int32_t sceneGroup) {
        // A FarmDesc and not the plain SceneDesc of the fixture. The gift test registers the
        // farm's id once more in this form, because gifts are claimed only where the view knows
        // the farm as the player's.
        auto scene = std::make_shared<FarmDesc>();
        scene->id = sceneId;
        scene->SceneLevelName = levelName;
        scene->parentSceneGroupDescId = sceneGroup;
        db.Register(scene);
    }

    // Unlike a wait on a standing clock, each round here moves game time by 0.1 s, while `limit`
    // counts real time. The client's frame runs before the scenario's pump. `done` is checked
    // after the first frame at the earliest, so a condition that is already true still runs one
    // frame.
    bool FramesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 5000ms) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            clock->Advance(0.1);
            player.Frame();
            // Null while Connect is still waiting for the socket to open.
            if (scenario) scenario->Pump();
            if (done()) return true;
            platform::IoService::Main().PollUntil([] { return false; }, 1ms);
        }
        return false;
    }

    std::vector<TolvanEvent> events;
    int loginSuccesses = 0;
    SystemMessageHandlerHooks savedHooks;
    // Holding these keeps the handlers subscribed; clearing the vector in the destructor ends
    // them.
    std::vector<EventSubscription> subscriptions;
    std::shared_ptr<engine::ManualClock> clock;
    engine::Player player;
    std::unique_ptr<testserver::GameServer> server;
    std::unique_ptr<ServerConnection> connection;
    // A test's own server world outlives the scenario that plays in it.
    std::unique_ptr<testserver::GameWorld> serverWorld;
    std::unique_ptr<NewPlayerScenario> scenario;
};

TEST_F(TravelNewPlayerTest, FromTheLoginAnswerToTheSyncedFarmAndBackOnRequest) {
    Connect();
    scenario->Start();
    ASSERT_TRUE(FramesUntil([] { return Game::IsSceneSyncCompleted().IsTrue() && Game::IsSceneLoaded().IsTrue(); }));

    EXPECT_EQ(Game::Account().MyPlayerId, NewPlayerScenario::kPlayerId);
    EXPECT_EQ(loginSuccesses, 1);
    EXPECT_EQ(Game::CurrentSceneName(), "Farm");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Farm");
    EXPECT_EQ(Game::Wallet().GetAmount(50001), 500);
    EXPECT_EQ(Game::Items().GetItemAmount(30001), 3);
    EXPECT_TRUE(Game::Quests().Active.empty()) << "the new player has no ordinary quest yet";
    EXPECT_TRUE(Game::Tutorials().ActiveTutorialQuests.empty()) << "a player with its character made has no tutorial left";
    EXPECT_TRUE(AssetManager::Instance().IsRequiredStageLoaded());
    // The whole list in order: one login and one sync, with no event repeated or missing.
    EXPECT_THAT(events, ::testing::ElementsAre(TolvanEvent::Login, TolvanEvent::SceneSynced));
    // The client's request may reach the scenario some frames after the scene is ready, so it is
    // waited for before front() is read.
    ASSERT_TRUE(FramesUntil([&] { return !scenario->Received().empty(); }));
    EXPECT_EQ(scenario->Received().front(), "PlayerHasAssetDataRequestModule");

    // A travel to the farm goes to the server; its answer reloads the farm behind the
    // loading screen, which goes once the scene is synced again.
    events.clear();
    // The travel has to begin when the client allows the loading-screen transition, or the event
    // awaited below would not come.
    ASSERT_TRUE(FramesUntil([] { return Game::ShowLoadingScreenTransitionOnMapChange(); }));
    Game::TravelToFarm();
    ASSERT_TRUE(FramesUntil(
        [&] { return std::find(events.begin(), events.end(), TolvanEvent::LoadingScreenDestroyed) != events.end(); }));
    EXPECT_THAT(scenario->Received(), ::testing::Contains("LoadSceneRequestModule"));
    // No second Login: the travel stays within the same session and only the scene is loaded anew.
    EXPECT_THAT(events, ::testing::ElementsAre(TolvanEvent::SceneSynced, TolvanEvent::LoadingScreenDestroyed));
    EXPECT_TRUE(Game::IsSceneSyncCompleted().IsTrue());
}

// The farm the scenario spawns becomes views of the kinds its records name; the server's
// later updates move them and its removals take them away again.
std::vector<protocol::EVoucherRedeemResponseModule::VoucherRedeemResult> verdicts;
// As a plain function it can keep its results only at namespace scope, so the test empties the
// vector before it subscribes. A payload of another type gives null and is ignored.
void NoteVerdict(const EventPayload& data) {
    if (const auto* answer = data.As<protocol::EVoucherRedeemResponseModule>()) verdicts.push_back(answer->result);
}

TEST_F(TravelNewPlayerTest, TheServerJudgesVouchersAndLinksAFurtherLogin) {
    using Result = protocol::EVoucherRedeemResponseModule::VoucherRedeemResult;
    Connect();
    scenario->Start();
    ASSERT_TRUE(FramesUntil([] { return Game::IsSceneSyncCompleted().IsTrue(); }));
    verdicts.clear();
    testing::LogCapture log;
    const EventSubscription verdictsSeen =
        testing::TestIsolation::Subscribe(TolvanEvent::OnEVoucherResponseUpdate, &NoteVerdict);

    // The two answers are told apart by their order alone, so the valid code has to be sent first.
    connection->Send(protocol::EVoucherRedeemRequestModule("welcome"));
    connection->Send(protocol::EVoucherRedeemRequestModule("nope"));
    connection->Send(protocol::AddAuthProviderRequestModule(1, protocol::AuthProvider::googleplaygames, "code", -1));

    ASSERT_TRUE(FramesUntil([] { return verdicts.size() == 2; }));
    EXPECT_THAT(verdicts, ::testing::ElementsAre(Result::SUCCESS, Result::ERR_CODE_OR_CAMPAIGN_NOT_FOUND));
    ASSERT_TRUE(FramesUntil([&log] { return log.AnyContains("Successfully added auth provider 'googleplaygames'"); }));
    Game::EventBus().Unsubscribe(TolvanEvent::OnEVoucherResponseUpdate, EventHandler(&NoteVerdict));
}

TEST_F(TravelNewPlayerTest, TheFarmArrivesAsViewsThatTheServerMovesAndRemoves) {
    RegisterClientTypes();
    DesignDB& db = FrontEnd::Instance()->DesignDB();
    auto farmer = std::make_shared<FarmerDesc>();
    farmer->id = NewPlayerScenario::kFarmerDesc;
    db.Register(farmer);
    for (const int32_t id : NewPlayerScenario::kFarmObjectDescs) {
        auto desc = std::make_shared<SpawnableObjectDesc>();
        desc->id = id;
        desc->name = "farm object " + std::to_string(id);
        // The last digit of the id decides the view: 0 to 3 become an EmptyView, 4 to 9 an
        // InteractiveObjectView. The counts of 18 and 11 below follow from this split and from the
        // ids the scenario cycles through.
        desc->viewType = id % 10 <= 3 ? "Tolvan.EmptyView" : "Tolvan.InteractiveObjectView";
        db.Register(desc);
    }
    Connect();
    scenario->SetFarmSize(30);
    scenario->Start();
    ASSERT_TRUE(FramesUntil([] { return Game::IsSceneSyncCompleted().IsTrue() && Game::IsSceneLoaded().IsTrue(); }));
    // 18 and 11 objects and the farmer make the 30 asked for, so the farm size includes the
    // farmer.
    EXPECT_EQ(ObjViewRegistry::Instance().CountByViewClass(), "EmptyView 18, FarmerView 1, InteractiveObjectView 11");
    const int32_t moved = scenario->FarmObjects()[5];
    const engine::Vector3 before = ObjViewRegistry::Instance().GetView(moved)->Position();

    scenario->SendFarmUpdates();
    // The farmer's level comes last.
    const auto farmerView = ObjViewRegistry::Instance().GetView<FarmerView>(NewPlayerScenario::kFarmerObjectId);
    // Messages arrive in the order they were sent, so once the level is 2 the moves sent before it
    // have been applied.
    ASSERT_TRUE(FramesUntil([&] { return farmerView->RemotePlayerLevel == 2; }));
    EXPECT_NE(ObjViewRegistry::Instance().GetView(moved)->Position(), before);
    EXPECT_EQ(scenario->RemoveFarmObjects(4), 4);
    // 30 views less the 4 removed; the farmer's view is among those that stay.
    ASSERT_TRUE(FramesUntil([] { return ObjViewRegistry::Instance().size() == 26u; }));
}

// The farm's door asks for the house's scene group, which loads the house; the house's door
// asks for the farm again.
TEST_F(TravelNewPlayerTest, IntoTheHouseAndBackToTheFarm) {
    RegisterClientTypes();
    DesignDB& db = FrontEnd::Instance()->DesignDB();
    auto group = std::make_shared<SceneGroupDesc>();
    group->id = NewPlayerScenario::kHouseSceneGroup;
    group->name = "house";
    // Travel names a group, and this link leads from the group to the scene to load.
    // RegisterFarmScene adds the link back.
    group->sceneDescId = NewPlayerScenario::kHouseScene;
    db.Register(group);
    RegisterFarmScene(db, NewPlayerScenario::kHouseScene, "House", NewPlayerScenario::kHouseSceneGroup);
    engine::SceneRegistry::Instance().Register("House", nlohmann::json::parse(R"({"roots": [{"name": "House"}]})"));
    // Both rooms need a record, including the hidden one: the test expects two rooms and finds the
    // bedroom by its id.
    for (const int32_t roomDescId : {NewPlayerScenario::kLivingRoomDesc, NewPlayerScenario::kBedroomDesc}) {
        auto room = std::make_shared<RoomDesc>();
        room->id = roomDescId;
        db.Register(room);
    }
    Connect();
    scenario->Start();
    ASSERT_TRUE(FramesUntil([] { return Game::IsSceneSyncCompleted().IsTrue() && Game::IsSceneLoaded().IsTrue(); }));
    ASSERT_TRUE(FramesUntil([] { return Game::ShowLoadingScreenTransitionOnMapChange(); }));
    Game::TravelTo(NewPlayerScenario::kHouseSceneGroup);
    ASSERT_TRUE(FramesUntil([] { return Game::CurrentSceneName() == "House" && Game::IsSceneSyncCompleted().IsTrue(); },
                            10000ms));
    // The house shows the room the farmer stands in, the living room, and hides the bedroom.
    ASSERT_NE(RoomsController::CurrentRoom().Get(), nullptr);
    EXPECT_EQ(RoomsController::CurrentRoom()->DescId(), NewPlayerScenario::kLivingRoomDesc);
    ASSERT_EQ(RoomsController::Rooms().size(), 2u);
    EXPECT_FALSE(RoomsController::FindRoom(NewPlayerScenario::kBedroomDesc)->gameObject()->activeSelf());
    Game::TravelToFarm();
    ASSERT_TRUE(FramesUntil([] { return Game::CurrentSceneName() == "Farm" && Game::IsSceneSyncCompleted().IsTrue(); },
                            10000ms));
}

TEST_F(TravelNewPlayerTest, EverySystemMessageOfTheCatalogueCanBeSentAndIsHandledWithoutAFault) {
    testing::LogCapture log;
    Connect();
    // The scenario is not started here, so no scene gets loaded; the flag is set by hand for
    // handlers that ask for it.
    Game::IsSceneLoaded().Set();
    const auto names = NewPlayerScenario::SystemMessageClasses();
    // A lower bound, so that a catalogue that comes back short or empty cannot let the loop pass
    // without testing much.
    ASSERT_GE(names.size(), 93u);
    for (const std::string& name : names) {
        auto module = NewPlayerScenario::Make(name);
        ASSERT_NE(module, nullptr) << name;
        // These two are built but not sent: one would start a scene change and the other would end
        // the connection the rest of the loop needs.
        if (name == "LoadSceneResponseModule" || name == "DisconnectModule") continue;
        scenario->Send(*module);
    }
    // Sent last as a marker. The connection delivers in order, so once its acknowledgement is in
    // the log the client has been through the messages before it.
    scenario->Send(protocol::PingPongModule());
    ASSERT_TRUE(FramesUntil([&] { return log.AnyContains("** keep alive ack received"); }));
    EXPECT_TRUE(connection->IsConnected());
}

// The server's rules judge the client's requests by the server's own state: a walk from
// where the server has the farmer is timed, a walk from where the client wrongly put it
// sends the farmer back.
TEST_F(TravelNewPlayerTest, TheServerTimesAWalkFromWhereItHasTheFarmerAndPutsBackOneFromElsewhere) {
    RegisterClientTypes();
    auto farmerDesc = std::make_shared<FarmerDesc>();
    farmerDesc->id = NewPlayerScenario::kFarmerDesc;
    FrontEnd::Instance()->DesignDB().Register(farmerDesc);
    Connect();
    scenario->SetFarmSize(1);
    scenario->Start();
    ASSERT_TRUE(FramesUntil([] { return Game::IsSceneSyncCompleted().IsTrue() && Game::IsSceneLoaded().IsTrue(); }));
    const auto farmer = ObjViewRegistry::Instance().GetView<FarmerView>(NewPlayerScenario::kFarmerObjectId);
    ASSERT_NE(farmer.Get(), nullptr);
    // A straight path 3 units long: 0 to 3 for the first walk, 8 to 11 for the second.
    const auto path = [](float fromX) {
        return protocol::PathModule({protocol::Vector3fModule(fromX, 0.0f, 0.0f), protocol::Vector3fModule(fromX + 3.0f, 0.0f, 0.0f)});
    };

    connection->Send(protocol::MovementRequestModule(NewPlayerScenario::kFarmerObjectId, path(0.0f)));
    ASSERT_TRUE(FramesUntil([&] { return scenario->Session().SentCount("RunPathActivityModule") == 1; }));

    // The client believes its farmer stands 8 units away and walks from there.
    farmer->SetPosition(engine::Vector3(8.0f, 0.0f, 0.0f));
    connection->Send(protocol::MovementRequestModule(NewPlayerScenario::kFarmerObjectId, path(8.0f)));
    // The view was at 8, so an x below 4 can only come from the server's correction, wherever on
    // the first walk it has the farmer.
    ASSERT_TRUE(FramesUntil([&] { return farmer->Position().x < 4.0f; }));
    EXPECT_EQ(scenario->Session().World().Log().Count("walk refused: the path starts at (8.0, 0.0)"), 1u);
    // Still the one from the first walk: the refused path was not run.
    EXPECT_EQ(scenario->Session().SentCount("RunPathActivityModule"), 1u);
}

// An expansion the player can pay for is unlocked and charged; one the server's wallet
// cannot pay for is refused although the client's wallet said it could.
TEST_F(TravelNewPlayerTest, TheServerUnlocksAnAffordableExpansionAndRefusesOneThePlayerCannotPay) {
    Connect();
    scenario->Start();
    ASSERT_TRUE(FramesUntil([] { return Game::IsSceneSyncCompleted().IsTrue(); }));
    ASSERT_EQ(Game::Wallet().GetAmount(50001), 500);
    const std::int32_t first = NewPlayerScenario::kFirstPlaceObjectId + 6;
    connection->Send(protocol::FarmExpansionUnlockRequestModule(first));
    // 500 less the price of 100. The client's wallet changes when the server's answer arrives, not
    // when the request is sent.
    ASSERT_TRUE(FramesUntil([] { return Game::Wallet().GetAmount(50001) == 400; }));
    EXPECT_EQ(scenario->Session().Scene().Find(first), nullptr);

    // Spent elsewhere, as far as the server knows; the client still shows 400.
    scenario->Session().Player().Wallet[50001] = 30;
    // The level is raised so that the price is what decides, as the log line expected below
    // confirms.
    scenario->Session().Player().Level = 3;
    connection->Send(protocol::FarmExpansionUnlockRequestModule(first + 1));
    ASSERT_TRUE(FramesUntil([&] { return scenario->Session().SentCount("InteractionFailedResponseModule") == 1; }));
    EXPECT_EQ(scenario->Session().World().Log().Count("refused: the player cannot afford it"), 1u);
    // The refused expansion is still in the server's scene, whereas the paid one above was removed
    // from it.
    EXPECT_NE(scenario->Session().Scene().Find(first + 1), nullptr);
    EXPECT_EQ(Game::Wallet().GetAmount(50001), 400);
}

TEST_F(TravelNewPlayerTest, ARequestTheServerHasNoRuleForIsNamedOnceAtTheServer) {
    Connect();
    scenario->Start();
    ASSERT_TRUE(FramesUntil([] { return Game::IsSceneSyncCompleted().IsTrue(); }));
    connection->Send(protocol::GetInventoryRequestModule());
    connection->Send(protocol::GetInventoryRequestModule());
    ASSERT_TRUE(FramesUntil([&] {
        // Both requests have to arrive before the log is read; otherwise a count of 1 could simply
        // mean that the second was still on its way.
        return std::count(scenario->Received().begin(), scenario->Received().end(), "GetInventoryRequestModule") == 2;
    }));
    EXPECT_EQ(scenario->Session().World().Log().Count("no rule for GetInventoryRequestModule"), 1u);
    EXPECT_TRUE(connection->IsConnected());
}

// The meadow's herding minigame: the zone starts it with 0 of 2, and a tap on a sheep sends
// the path the client found; the server runs the sheep along it into the pen, where it falls
// asleep, and the client's minigame counts 1 of 2.
TEST_F(TravelNewPlayerTest, ATapOnASheepOfTheMeadowPushesItIntoThePenAndTheMinigameCountsIt) {
    constexpr std::int32_t kMiddleSheep = 3500004;
    RegisterTheMeadow();
    Connect();
    EnterTheMeadow();
    EXPECT_EQ(Game::Minigame().Progress(), 0);
    EXPECT_EQ(Game::Minigame().TargetProgress(), 2);
    const auto farmer = ObjViewRegistry::Instance().GetView<FarmerView>(NewPlayerScenario::kFarmerObjectId);
    const auto sheep = ObjViewRegistry::Instance().GetView<MinigameActorView>(kMiddleSheep);
    ASSERT_NE(sheep.Get(), nullptr);
    // The client finds the sheep's path on the ground laid by EnterTheMeadow and sends it, so the
    // tap depends on that ground being there.
    sheep->Interact(farmer.Get());

    ASSERT_TRUE(FramesUntil([&] {
        // FramesUntil pumps messages but does not update the world. This call lets the server's
        // timed steps go on, such as the run and the falling asleep.
        scenario->Update();
        return Game::Minigame().Progress() == 1;
    }));
    const auto& log = scenario->Session().World().Log();
    EXPECT_EQ(log.Count("minigame actor 3500004 runs to (-9.0"), 1u);
    // The server counts the sheep when it sleeps in the pen, not when it starts to run, and the
    // client's progress of 1 follows from that.
    EXPECT_EQ(log.Count("minigame actor 3500004 sleeps in area 400003: 1 of 2"), 1u);
    ASSERT_TRUE(FramesUntil([&] { return sheep->State() == ActorState::Sleeping; }));
    EXPECT_TRUE(Game::Minigame().IsActive()) << "one more sheep to go";
}

// The server keeps its own clock here: a pushed sheep stands surprised for its second before
// the server runs it, and once both sheep are in the pen the herding rests for its cooldown:
// a visit before it is over finds no sheep and no minigame, the first visit after it a fresh one.
TEST_F(TravelNewPlayerTest, APushedSheepIsSurprisedBeforeItRunsAndTheFinishedHerdingRestsForItsCooldown) {
    constexpr std::int32_t kMiddleSheep = 3500004, kFirstSheep = 3500003;
    testserver::GameWorldOptions options;
    // The manual clock starts at the present wall-clock time in milliseconds, so the times the
    // server sends lie near the real date, and it then moves only when the test advances it.
    options.ManualClockStart = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();
    serverWorld = std::make_unique<testserver::GameWorld>(options);
    testserver::GameWorld& world = *serverWorld;
    // 100 ms of server time per client frame, the same 0.1 s by which FramesUntil moves the
    // client's clock. Waits that leave this out hold the server's time still.
    const auto serverTicks = [&] {
        world.Clock().Advance(100);
        scenario->Update();
    };
    RegisterTheMeadow();
    Connect(&world);
    EnterTheMeadow(serverTicks);
    const auto& log = world.Log();

    TapFromTheEast(kMiddleSheep);
    // No server time passes in this wait, so the full 1000 ms of surprise are still ahead when the
    // log line appears.
    ASSERT_TRUE(FramesUntil([&] { return log.Count("minigame actor 3500004 is surprised for 1000 ms") == 1; }));
    // 900 of the 1000 ms. The world is updated at this point, and then five frames give a run
    // started too early the chance to show in the client.
    world.Clock().Advance(900);
    scenario->Update();
    // With a condition that is already true, each call runs exactly one frame.
    for (int frame = 0; frame < 5; ++frame) FramesUntil([] { return true; });
    const auto sheep = ObjViewRegistry::Instance().GetView<MinigameActorView>(kMiddleSheep);
    EXPECT_EQ(log.Count("minigame actor 3500004 runs to"), 0u) << "still surprised";
    EXPECT_NE(sheep->State(), ActorState::Running);
    // The last 100 ms complete the second, and the same update that found nothing due at 900 ms
    // now starts the run.
    world.Clock().Advance(100);
    scenario->Update();
    ASSERT_TRUE(FramesUntil([&] { return sheep->State() == ActorState::Running; }));
    ASSERT_TRUE(FramesUntil([&] {
        serverTicks();
        return Game::Minigame().Progress() == 1;
    }));

    TapFromTheEast(kFirstSheep);
    ASSERT_TRUE(FramesUntil([&] {
        serverTicks();
        // The second sheep reaches the target of 2, so the end of the minigame is awaited and not
        // a progress of 2, which may be gone by the time it is checked.
        return !Game::Minigame().IsActive();
    }));
    EXPECT_EQ(log.Count("minigame quest 460201 complete"), 1u);

    // Back within the cooldown: the pasture and the pen, no sheep, no minigame.
    TravelAndWait(NewPlayerScenario::kFarmSceneGroup, "Farm", [] {});
    // Both journeys pass an empty callback, so the server's clock stands still and the cooldown
    // cannot end on the way, however long the loading takes.
    TravelAndWait(kMeadowGroup, "Meadow", [] {});
    EXPECT_EQ(log.Count("minigame 280001 rests until its cooldown is over"), 1u);
    EXPECT_EQ(ObjViewRegistry::Instance().GetView<MinigameActorView>(kMiddleSheep).Get(), nullptr);
    EXPECT_FALSE(Game::Minigame().IsActive());

    // Two minutes of server time in one step end the cooldown. The client has to leave and return,
    // because it is the visit that starts the minigame.
    world.Clock().Advance(120'000);
    TravelAndWait(NewPlayerScenario::kFarmSceneGroup, "Farm", [] {});
    TravelAndWait(kMeadowGroup, "Meadow", [] {});
    ASSERT_TRUE(FramesUntil([] { return Game::Minigame().IsActive(); }));
    EXPECT_EQ(Game::Minigame().Progress(), 0);
    // The first visit and this one; the visit during the cooldown added no start.
    EXPECT_EQ(log.Count("minigame 280001 starts with 3 actors"), 2u);
}

// The gift the fake friend left lies on the farm; a tap on it claims it, the server hands the
// reward over and takes the gift away, and a second claim of it is refused.
TEST_F(TravelNewPlayerTest, TheFakeFriendsGiftOnTheFarmIsClaimedOnceForItsReward) {
    constexpr std::int32_t kGiftObject = 3600001, kGiftPool = 61902, kWheat = 20001, kCoins = 50001;
    RegisterClientTypes();
    DesignDB& db = FrontEnd::Instance()->DesignDB();
    auto farmerDesc = std::make_shared<FarmerDesc>();
    farmerDesc->id = NewPlayerScenario::kFarmerDesc;
    db.Register(farmerDesc);
    // The own farm, whose view knows it is the player's: gifts are claimed only there.
    RegisterFarmScene(db, NewPlayerScenario::kFarmScene, "Farm", NewPlayerScenario::kFarmSceneGroup);
    auto giftDesc = std::make_shared<GiftObjectDesc>();
    giftDesc->id = 350001;
    db.Register(giftDesc);
    auto pool = std::make_shared<RewardPoolDesc>();
    pool->id = kGiftPool;
    // Two entries of equal weight: 20 to 30 coins or exactly 2 wheat. Which one is drawn is left
    // to the server, so the check further down accepts either.
    for (const auto& [descId, least, most] : {std::tuple{kCoins, 20, 30}, std::tuple{kWheat, 2, 2}}) {
        RewardPoolEntry entry;
        entry.descId = descId;
        entry.weight = 1.0f;
        entry.minAmount = least;
        entry.maxAmount = most;
        entry.maxLevel = 99;
        pool->entries.push_back(entry);
    }
    db.Register(pool);
    auto config = std::make_shared<GiftingConfigDesc>();
    config->id = 130016;
    config->rewardsByLevel = {{1, 3, kGiftPool}};
    db.Register(config);

    Connect();
    scenario->SetFarmSize(1);
    scenario->Start();
    ASSERT_TRUE(FramesUntil([] { return Game::IsSceneSyncCompleted().IsTrue() && Game::IsSceneLoaded().IsTrue(); }));
    const auto gift = ObjViewRegistry::Instance().GetView<GiftObjectView>(kGiftObject);
    ASSERT_NE(gift.Get(), nullptr);
    // The gift's number and its sender are the ones the server's log lines below name, and the
    // second claim repeats the number.
    EXPECT_EQ(gift->GiftId, 1);
    EXPECT_EQ(gift->SourcePlayerId, -2);
    // The amounts are read before the tap, because the player already owns coins and the reward is
    // judged by the difference.
    const int coins = Game::Wallet().GetAmount(kCoins);
    const int wheat = Game::Items().GetItemAmount(kWheat);
    Game::Me() = ObjViewRegistry::Instance().GetView<FarmerView>(NewPlayerScenario::kFarmerObjectId);
    gift->Interact(Game::Me().Get());

    ASSERT_TRUE(FramesUntil([&] { return ObjViewRegistry::Instance().GetView(kGiftObject).Get() == nullptr; }));
    const auto& log = scenario->Session().World().Log();
    EXPECT_EQ(log.Count("gift 1 from player -2 claimed"), 1u);
    // A wait of its own, because the reward and the removal of the gift need not reach the client
    // in the same frame.
    ASSERT_TRUE(FramesUntil([&] {
        return Game::Wallet().GetAmount(kCoins) > coins || Game::Items().GetItemAmount(kWheat) == wheat + 2;
    }));

    // Sent directly over the connection: the gift's view is gone, so there is nothing left to tap,
    // and the server has to refuse from its own state.
    connection->Send(protocol::GiftClaimRequestModule(1));
    ASSERT_TRUE(FramesUntil([&] { return log.Count("gift claim refused: no gift 1 on the farm") == 1; }));
    // Still one, so the refused claim did not hand out the reward a second time.
    EXPECT_EQ(log.Count("gift 1 from player -2 claimed"), 1u);
}

}  // namespace
}  // namespace tolvan
