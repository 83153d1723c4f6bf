// The tap road of interactive objects on the app's farm: tap, walk, turn, interact; the
// cooperative reservation instead of the walk; and the taps that do not count.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <vector>

#include "avatars/records/ActorDesc.h"
#include "avatars/records/FarmerDesc.h"
#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "client/ClientTypes.h"
#include "core/Account.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/io/Resources.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Player.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/CoopHarvestableReserveSlotRequestModule.h"
#include "protocol/FarmerSpawnModule.h"
#include "protocol/MovementRequestModule.h"
#include "protocol/SpawnableObjectSpawnModule.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "ui/kernel/LockManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/InteractiveObjectView.h"
#include "world/scene/LevelController.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"
#include "world/views/SceneView.h"

namespace tolvan {
namespace {

// Drives InteractiveObjectView through pointer clicks and direct calls, with a real farm scene,
// level controller and farmer behind it. The fixture loads the farm, installs a sender that
// records requests and spawns the player's own farmer; each test then adds the object it needs. A
// valid click raises the tapped event and starts a walk through the level controller, and arrival
// marks the object as having a pending interaction. Frames pass only when the test runs the
// player, so the states between tap and arrival can be checked one by one. Much of the state is
// shared by the process, which is why the teardown undoes it step by step.
constexpr int64_t kMyId = 1001;

// Keeps a clone of each module, since Send receives only a reference that need not outlive the
// call. The order of the list is the order of sending.
class RecordingSender : public ModuleSender {
public:
    void Send(const protocol::IModule& module) override { sent.emplace_back(module.clone()); }
    std::vector<std::unique_ptr<protocol::IModule>> sent;
};

// Stands for the cooperative harvestables, which reserve a slot before any walk.
class CoopTestView : public InteractiveObjectView {
public:
    bool ReservesSlotBeforeApproach() const override { return true; }
};

// A farm that is not the player's own: the pair of answers that makes an object's tap invalid.
class FriendsFarmView : public SceneView {
public:
    bool IsAnyFarm() const override { return true; }
    bool IsMyScene() const override { return false; }
};

class InteractiveObjectViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterClientTypes();
        // The front end belongs to the process and may be left from an earlier test, so it is
        // created only when absent.
        if (!FrontEnd::IsInstantiated()) FrontEnd::Create(std::make_shared<VisualDB>());
        // Must precede the farmer's spawn, which carries the same player id and is thereby taken
        // as Game::Me.
        Game::Account().MyPlayerId = kMyId;
        engine::Resources::SetContentRoot(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                                          "content");
        engine::SceneManager::AddSceneSource(std::make_shared<engine::ContentSceneSource>());
        // One start scene for the process: the last loaded scene cannot be unloaded.
        engine::Scene start = engine::SceneManager::GetSceneByName("Start");
        if (!start.IsValid()) start = engine::SceneManager::CreateScene("Start");
        // The farm is loaded beside this scene, which stays behind when TearDown unloads the farm.
        engine::SceneManager::SetActiveScene(start);
        auto load = engine::SceneManager::LoadSceneAsync("Farm", engine::LoadSceneMode::Additive);
        ASSERT_TRUE(player.RunUntil([&] { return load->isDone(); }, 100));
        // The farm's own view would bring the level controller; the farm's camera serves.
        Make("FarmView")->AddComponent<LevelController>()->Init(nullptr);
        // Init has to have published the controller by now, as taps and walks reach it through
        // Game.
        ASSERT_TRUE(Game::LevelController());
        ModuleSender::Install(&sender);
        tapped = testing::TestIsolation::Subscribe(TolvanEvent::ObjectViewTapped,
                                                   EventHandler(this, &InteractiveObjectViewTest::OnTapped));

        farmerDesc = std::make_shared<FarmerDesc>();
        farmerDesc->id = 20001;
        farmerDesc->name = "farmer";
        farmerDesc->radius = 0.4f;
        farmerDesc->actorStats.walkSpeed = 3.0f;
        protocol::FarmerSpawnModule spawn;
        spawn.objId = 1;
        spawn.playerId = kMyId;
        spawn.position = protocol::Vector3fModule(0.0f, 0.0f, 0.0f);
        me = dynamic_cast<FarmerView*>(ObjViewFactory::CreateView(farmerDesc, 1, spawn).Get());
        ASSERT_NE(me, nullptr);
        ASSERT_EQ(Game::Me().Get(), me);

        wellDesc = std::make_shared<SpawnableObjectDesc>();
        wellDesc->id = 380005;
        wellDesc->name = "well";
        wellDesc->viewType = "Tolvan.InteractiveObjectView";
        // The walk may end this far from the interaction point; the arrival check below allows
        // 0.31, which is this distance plus a little slack.
        wellDesc->InteractionKeepDistance = 0.3f;
        // The interaction point sits two levels down, so finding it takes a search deeper than the
        // direct children. Its offset of -1.2 in z puts the point of a well at (4, 0, 0) at (4, 0,
        // -1.2).
        wellDesc->Model = engine::Template(nlohmann::json::parse(
            R"({"name": "Well", "children": [{"name": "Rim", "children": [
                 {"name": "InteractionPosition", "transform": {"position": [0, 0, -1.2]}}]}]})"));
    }
    // The case's views, objects and farm scene go with it, so a repeated case finds its
    // object ids free and one farm loaded.
    void TearDown() override {
        // The subscription and the sender go first, so that nothing the teardown triggers is
        // counted or recorded.
        tapped.Reset();
        ModuleSender::Uninstall(&sender);
        ObjViewRegistry::Instance().DestroyAllViews();
        for (const engine::Handle<engine::GameObject>& object : made) engine::Object::DestroyImmediate(object.Get());
        // Unloading finishes over frames, so the player has to keep running until it is done; only
        // then are the scene sources and the content root taken away.
        auto unload = engine::SceneManager::UnloadSceneAsync("Farm");
        EXPECT_TRUE(player.RunUntil([&] { return unload->isDone(); }, 100));
        engine::SceneManager::ClearSceneSources();
        engine::Resources::SetContentRoot({});
        testing::TestIsolation::ResetProcessState();
    }

    // Objects made here are destroyed in TearDown. Spawned views are not listed, as the registry
    // destroys those.
    engine::GameObject* Make(const char* name) { return made.emplace_back(engine::GameObject::Create(name)).Get(); }

    // Reads wellDesc at the moment of the call, so a test can change the description beforehand.
    // The result is null if the factory made no InteractiveObjectView.
    InteractiveObjectView* SpawnWell(int32_t objId, float x, float z) {
        protocol::SpawnableObjectSpawnModule spawn;
        spawn.objId = objId;
        spawn.position = protocol::Vector3fModule(x, 0.0f, z);
        return dynamic_cast<InteractiveObjectView*>(ObjViewFactory::CreateView(wellDesc, objId, spawn).Get());
    }

    void OnTapped(const EventPayload&) { ++taps; }
    EventSubscription tapped;

    engine::Player player;
    tolvan::testing::LogCapture log;
    RecordingSender sender;
    std::shared_ptr<FarmerDesc> farmerDesc;
    std::shared_ptr<SpawnableObjectDesc> wellDesc;
    FarmerView* me = nullptr;
    int taps = 0;
    std::vector<engine::Handle<engine::GameObject>> made;
};

TEST_F(InteractiveObjectViewTest, ATapWalksTheFarmerToTheInteractionPointTurnsItAndInteracts) {
    InteractiveObjectView* well = SpawnWell(2, 4.0f, 0.0f);
    ASSERT_NE(well, nullptr);
    EXPECT_EQ(well->InteractionPosition(me), engine::Vector3(4.0f, 0.0f, -1.2f));
    engine::PointerEventData click;
    well->OnPointerClick(click);
    EXPECT_EQ(taps, 1);
    auto* movement = me->GetComponent<FarmerMovementBehaviour>();
    ASSERT_NE(movement, nullptr);
    ASSERT_TRUE(movement->IsWalking());
    // Still unmarked: the tap only starts the walk, and the mark is set on arrival.
    EXPECT_FALSE(well->HasPendingPlayerInteractionRequest());

    ASSERT_TRUE(player.RunUntil([&] { return !movement->IsWalking(); }, 200));
    // The farmer stands on the navigation surface, a little above the ground.
    const engine::Vector3 at = me->Position();
    // The height is dropped from the farmer's position, so only the distance along the ground is
    // compared.
    EXPECT_LE(engine::Vector3::Distance(engine::Vector3(at.x, 0.0f, at.z), engine::Vector3(4.0f, 0.0f, -1.2f)), 0.31f);
    EXPECT_TRUE(well->HasPendingPlayerInteractionRequest());
    // Arrival does not complete the turn, which gets some further frames here.
    player.RunFrames(10);
    // Turned to look at the well.
    const engine::Vector3 facing = me->transform()->forward();
    const engine::Vector3 towards = engine::Vector3(well->Position() - me->Position()).normalized();
    // A dot product of two unit vectors above 0.99 means they are within about 8 degrees of each
    // other.
    EXPECT_GT(engine::Vector3::Dot(facing, towards), 0.99f);

    // The next player action clears the mark.
    Game::LevelController()->OnNewPlayerActionStarted.Post();
    EXPECT_FALSE(well->HasPendingPlayerInteractionRequest());
    // The walk there is the only request.
    ASSERT_EQ(sender.sent.size(), 1u);
    // Exactly one module was sent, so neither the turn nor the interaction of this plain view
    // sends anything of its own.
    EXPECT_NE(protocol::moduleCast<protocol::MovementRequestModule>(sender.sent.front().get()), nullptr);
}

TEST_F(InteractiveObjectViewTest, ACooperativeObjectOnlyReservesASlot) {
    // Registered, so the registry's teardown removes it.
    engine::GameObject* object = engine::GameObject::Create("coop");
    auto* coop = object->AddComponent<CoopTestView>();
    coop->ObjDesc = wellDesc;
    // The spawn module below is given no object id, so the 7 expected in the request comes from
    // this registration.
    ObjViewRegistry::Instance().RegisterView(7, coop);
    protocol::SpawnableObjectSpawnModule spawn;
    spawn.position = protocol::Vector3fModule(3.0f, 0.0f, 3.0f);
    // The factory is bypassed here, so the description, the registration and the spawn call are
    // supplied by hand, with the description set first.
    coop->OnSpawn(spawn);

    coop->OnTap();
    ASSERT_EQ(sender.sent.size(), 1u);
    const auto* request = protocol::moduleCast<protocol::CoopHarvestableReserveSlotRequestModule>(sender.sent[0].get());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->objId, 7);
    // The farmer stays where it is, and the single recorded module is the reservation rather than
    // a movement request.
    EXPECT_FALSE(me->GetComponent<FarmerMovementBehaviour>()->IsWalking());
    // The server's answer drives the approach; the arrival action is ready for it.
    EXPECT_TRUE(static_cast<bool>(coop->OnDestinationReached));
}

TEST_F(InteractiveObjectViewTest, OnlyTheOwnFarmerMarksAnInteraction) {
    InteractiveObjectView* well = SpawnWell(2, 4.0f, 0.0f);
    engine::GameObject* otherObject = Make("other farmer");
    // A farmer view that was never spawned as the player's, so it differs from Game::Me.
    auto* other = otherObject->AddComponent<FarmerView>();
    int actions = 0;
    Game::LevelController()->OnNewPlayerActionStarted.Subscribe([&actions] { ++actions; });
    well->Interact(other);
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(well->HasPendingPlayerInteractionRequest());
    well->Interact(me);
    well->Interact(me);
    // A repeated interaction counts as a new action each time. Since the action event clears the
    // mark, as the first test shows, Interact has to raise the event before it sets the mark; the
    // other order would leave the object unmarked.
    EXPECT_EQ(actions, 2);
    EXPECT_TRUE(well->HasPendingPlayerInteractionRequest());
}

TEST_F(InteractiveObjectViewTest, ATapEndingADragAndTapsOnAFriendsFarmDoNotCount) {
    InteractiveObjectView* well = SpawnWell(2, 4.0f, 0.0f);
    engine::PointerEventData pointer;
    well->OnDrag(pointer);
    // The click that ends a drag is swallowed and uses up the drag, so the next click on the same
    // object counts again.
    well->OnPointerClick(pointer);
    EXPECT_EQ(taps, 0);
    well->OnPointerClick(pointer);
    EXPECT_EQ(taps, 1);

    engine::GameObject* friendsFarm = Make("friend's farm");
    // From here the shown level is a friend's farm, which blocks the well but not the farmer.
    Game::GameLevel() = friendsFarm->AddComponent<FriendsFarmView>();
    EXPECT_FALSE(well->IsTapValid());
    well->OnPointerClick(pointer);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(me->IsTapValid()) << "farmers take taps anywhere";
    // With no level set the well takes taps again, so the refusal that follows can come from the
    // lock alone.
    Game::GameLevel().Reset();
    EXPECT_TRUE(well->IsTapValid());
    Game::LockManager().LockAll = true;
    EXPECT_FALSE(well->IsTapValid());
    // The lock manager is reached through Game and not owned by the fixture, so the lock is lifted
    // again here.
    Game::LockManager().LockAll = false;
}

TEST_F(InteractiveObjectViewTest, WithoutAnInteractionPointTheApproachIsHalfAUnitTowardsTheFarmer) {
    // The empty model has no InteractionPosition child, which forces the fallback; it must be set
    // before the well is spawned.
    wellDesc->Model = engine::Template();
    InteractiveObjectView* well = SpawnWell(3, 0.0f, 5.0f);
    // The farmer stands at the origin and the well at z = 5, so half a unit towards the farmer
    // gives 5 - 0.5 = 4.5.
    EXPECT_EQ(well->InteractionPosition(me), engine::Vector3(0.0f, 0.0f, 4.5f));
    EXPECT_FLOAT_EQ(well->DestinationObjectRadius(), 0.4f) << "the own farmer's radius";
}

}  // namespace
}  // namespace tolvan
