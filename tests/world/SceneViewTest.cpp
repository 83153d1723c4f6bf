// The scene's own view: its kind operations, what its spawn sets up, the scene's event
// objects and its removal.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "client/ClientTypes.h"
#include "core/Account.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "protocol/AdventureSpawnModule.h"
#include "protocol/FarmSpawnModule.h"
#include "render/CameraBehaviourManager.h"
#include "render/CameraController.h"
#include "render/mood/LevelMoodController.h"
#include "render/PointerInputController.h"
#include "support/ContentFarmScene.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "world/views/AdventureView.h"
#include "world/design/DesignDB.h"
#include "world/views/FarmView.h"
#include "world/frontend/FrontEnd.h"
#include "world/scene/LevelController.h"
#include "world/navigation/NavMeshHelper.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"
#include "world/records/SceneDesc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

// Checks scene views built in two ways: as components added to bare objects, and through
// ObjViewFactory from a record and a spawn module. SetUp puts the local player id, the content
// scene and the scene group records in place first, because a view takes its kind from its group
// and, for a FarmView, from comparing its owner with that player. SceneRecord, Event and SpawnFarm
// build the input, and EventObjects reads the result back. Much of what is checked is
// process-wide, such as Game::GameLevel() and the front end's databases, so TearDown resets it
// after each test.
constexpr int64_t kMyId = 1001;
constexpr int64_t kFriendId = 2002;

class SceneViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterClientTypes();
        // An existing front end is kept; otherwise one is created around an empty VisualDB. The
        // tests change that database in place through FrontEnd::Instance().
        if (!FrontEnd::IsInstantiated()) FrontEnd::Create(std::make_shared<VisualDB>());
        Game::Account().MyPlayerId = kMyId;
        ASSERT_TRUE(testing::LoadContentFarmScene(player));
        // The groups carry nothing but an id, which is enough here: the kind operations are tested
        // against groups fetched by this id. A test that uses another group has to register it
        // here first.
        for (int32_t id :
             {SceneView::OwnFarmSceneGroupId, SceneView::FirstForestSceneGroupId, SceneView::VillageSceneGroupId,
              SceneView::FakeFriendFarmSceneGroupId, SceneView::HouseSceneGroupId}) {
            auto group = std::make_shared<SceneGroupDesc>();
            group->id = id;
            FrontEnd::Instance()->DesignDB().Register(group);
        }
    }
    // The scenes are unloaded while the state that SetUp filled is still there; the reset of the
    // process comes last.
    void TearDown() override {
        testing::UnloadContentScenes();
        testing::TestIsolation::ResetProcessState();
    }

    // Builds a minimal record of the wanted class. Its id is derived from the group, so a group id
    // ending in 07 gives 60007, and two groups with the same last two digits would share a record
    // id.
    template <class Desc>
    std::shared_ptr<Desc> SceneRecord(int32_t sceneGroupId, std::vector<SceneEventData> events = {}) {
        auto desc = std::make_shared<Desc>();
        desc->id = 60000 + sceneGroupId % 100;
        desc->name = "scene";
        desc->parentSceneGroupDescId = sceneGroupId;
        desc->events = std::move(events);
        return desc;
    }

    // Spawns through the factory under the fixed id 900, so only one such farm can be live at a
    // time and a test that spawns again must destroy view 900 first. The result is null if the
    // factory makes no view or one of another class, hence the ASSERT_NE after each call.
    FarmView* SpawnFarm(int32_t sceneGroupId, int64_t ownerId, std::vector<int32_t> activeEvents = {},
                        std::vector<SceneEventData> events = {}) {
        protocol::FarmSpawnModule spawn;
        spawn.objId = 900;
        spawn.ownerId = ownerId;
        spawn.creationTime = 123456;
        spawn.eventDescIds = std::move(activeEvents);
        return dynamic_cast<FarmView*>(
            ObjViewFactory::CreateView(SceneRecord<FarmDesc>(sceneGroupId, std::move(events)), 900, spawn).Get());
    }

    // The prefab is a bare named object. Its instances carry the suffix "(Clone)", so Event(7,
    // "Seven") shows up as "Seven(Clone)" in EventObjects.
    static SceneEventData Event(int32_t id, const std::string& objectName) {
        SceneEventData entry;
        entry.eventDescId = id;
        entry.eventPrefab = engine::Template(nlohmann::json{{"name", objectName}});
        return entry;
    }

    // Names come in the iteration order of activeEventPrefabs, not in the order the spawn listed
    // the events, and entries without an object are skipped. The expected lists below depend on
    // that order.
    static std::vector<std::string> EventObjects(const SceneView& view) {
        std::vector<std::string> names;
        for (const auto& [id, object] : view.activeEventPrefabs) {
            if (object) names.push_back(object->name());
        }
        return names;
    }

public:
    // Public because the test body forms &SceneViewTest::OnSceneRemoved. TEST_F bodies live in a
    // derived class, and C++ does not let a derived class take a pointer to a protected member by
    // the base's name. A payload of another type is ignored.
    void OnSceneRemoved(const EventPayload& data) {
        if (const auto* scene = data.As<engine::Handle<SceneView>>()) removed.push_back(scene->Get());
    }

protected:
    engine::Player player;
    // A fixture member exists before SetUp runs, so messages logged while the scene loads are
    // captured as well as those of the test body.
    testing::LogCapture log;
    // These pointers are only compared, never followed, since the view may already be gone when
    // the test looks at them.
    std::vector<SceneView*> removed;
};

// One row of the kind table. farmView picks the component class, and ownerId is used only for a
// FarmView; the flags are the expected answers in the order in which the loop checks them.
struct KindCase {
    const char* name;
    bool farmView;
    int32_t sceneGroupId;
    int64_t ownerId;
    bool myScene, anyFarm, friendsFarm, anyHouse, adventure, village;
};

TEST_F(SceneViewTest, EachSceneKindAnswersItsKindOperations) {
    const KindCase cases[] = {
        {"own farm", true, SceneView::OwnFarmSceneGroupId, kMyId, true, true, false, false, false, false},
        {"friend's farm", true, SceneView::OwnFarmSceneGroupId, kFriendId, false, true, true, false, false, false},
        {"own house", true, SceneView::HouseSceneGroupId, kMyId, true, false, false, true, false, false},
        {"friend's house", true, SceneView::HouseSceneGroupId, kFriendId, false, false, false, true, false, false},
        {"adventure zone", false, SceneView::FirstForestSceneGroupId, 0, false, false, false, false, true, false},
        {"village", false, SceneView::VillageSceneGroupId, 0, false, false, false, false, true, true},
        {"fake friend's farm", false, SceneView::FakeFriendFarmSceneGroupId, 0, false, true, true, false, false, false},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Objects of earlier rows are not destroyed, so the GameLevel check below also shows that
        // the newest view takes over from the one before it.
        engine::GameObject* object = engine::GameObject::Create(c.name);
        SceneView* view = nullptr;
        if (c.farmView) {
            auto* farm = object->AddComponent<FarmView>();
            farm->OwnerId = c.ownerId;
            view = farm;
        } else {
            view = object->AddComponent<AdventureView>();
        }
        // Owner and group are set after AddComponent, so the kind operations must read them when
        // called. An answer worked out once as the component wakes would fail here.
        view->SceneGroupDesc_ = FrontEnd::Instance()->DesignDB().GetById<SceneGroupDesc>(c.sceneGroupId);
        EXPECT_EQ(Game::GameLevel().Get(), view);
        EXPECT_EQ(view->IsMyScene(), c.myScene);
        EXPECT_EQ(view->IsAnyFarm(), c.anyFarm);
        EXPECT_EQ(view->IsFriendsFarm(), c.friendsFarm);
        EXPECT_EQ(view->IsAnyHouse(), c.anyHouse);
        EXPECT_EQ(view->IsAdventure(), c.adventure);
        EXPECT_EQ(view->IsVillage(), c.village);
        VisualDB& visuals = FrontEnd::Instance()->VisualDB();
        // The screen follows the view class first and the house flag second. The fake friend's
        // farm counts as a farm yet is an AdventureView, so it gets AdventureScreen, while a
        // friend's house gets HomeInteriorScreen just like the player's own.
        const LevelScreen* screen = !c.farmView  ? &visuals.AdventureScreen
                                    : c.anyHouse ? &visuals.HomeInteriorScreen
                                                 : &visuals.FarmScreen;
        EXPECT_EQ(view->ScreenSetup(), screen);
    }
}

TEST_F(SceneViewTest, ASceneCountsAsLoadedByItsNameAlone) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"Farm", true}, {"Start", true}, {"farm", false}, {"Forest", false}, {"", false}};
    // After SetUp both "Farm" and "Start" count as loaded. The match is case-sensitive, so "farm"
    // fails, and an empty name is simply not loaded.
    for (const auto& [name, loaded] : cases) EXPECT_EQ(SceneView::IsSceneCurrentlyLoaded(name), loaded) << name;
}

TEST_F(SceneViewTest, TheSpawnSetsTheSceneUp) {
    FarmView* farm = SpawnFarm(SceneView::OwnFarmSceneGroupId, kMyId);
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(farm->OwnerId, kMyId);
    EXPECT_EQ(farm->CreationTime, 123456);
    ASSERT_NE(farm->SceneGroupDesc_, nullptr);
    EXPECT_EQ(farm->SceneGroupId(), SceneView::OwnFarmSceneGroupId);
    EXPECT_EQ(Game::GameLevel().Get(), farm);

    LevelController* level = Game::LevelController().Get();
    ASSERT_NE(level, nullptr);
    // The level controller and the pointer input sit on the farm's own object, while the camera
    // manager sits on the camera's. Removing the farm object therefore concerns the first two
    // directly.
    EXPECT_EQ(level->gameObject(), farm->gameObject());
    EXPECT_TRUE(LevelController::IsInitialized());
    // Without a camera rig in the visual database, the scene's own camera serves.
    EXPECT_EQ(level->CamMain.Get(), engine::Camera::main());
    ASSERT_NE(level->CameraManager(), nullptr);
    EXPECT_EQ(level->CameraManager()->gameObject(), engine::Camera::main()->gameObject());
    ASSERT_TRUE(Game::CameraController());
    EXPECT_EQ(Game::CameraController()->cameraManager.Get(), level->CameraManager());
    ASSERT_TRUE(Game::PointerInputController());
    EXPECT_EQ(Game::PointerInputController()->gameObject(), farm->gameObject());
    EXPECT_NE(Game::NavMeshHelper(), nullptr);
    EXPECT_TRUE(LevelMoodController::Exists());
    // (The design database of this test has no index bundle; only its records count.)
    EXPECT_FALSE(log.AnyContains("SceneView")) << log.Output();
    EXPECT_FALSE(log.AnyContains("Multiple Level controllers detected.")) << log.Output();
}

TEST_F(SceneViewTest, ACameraRigFromTheVisualDatabaseGivesTheCameras) {
    // The rig has to be in the database before SpawnFarm, since the spawn picks the cameras. The
    // "$path" entries name the children that fill the linker's two fields. Main stands at height
    // 10 and z -10, pitched down by 45 degrees, so its line of sight meets the ground 10 units
    // ahead, at z = -10 + 10 = 0.
    FrontEnd::Instance()->VisualDB().FarmScreen.CameraBundleLinker = engine::Template(nlohmann::json::parse(R"({
        "name": "CameraRig",
        "components": [{"$type": "Tolvan.CameraBundleLinker",
                        "MainCamera": {"$path": "Main"}, "UiCamera": {"$path": "Ui"}}],
        "children": [
            {"name": "Main", "transform": {"position": [0, 10, -10], "euler": [45, 0, 0]},
             "components": [{"$type": "Engine.Camera"}]},
            {"name": "Ui", "components": [{"$type": "Engine.Camera"}]}]})"));
    FarmView* farm = SpawnFarm(SceneView::OwnFarmSceneGroupId, kMyId);
    ASSERT_NE(farm, nullptr);
    LevelController* level = Game::LevelController().Get();
    ASSERT_TRUE(level->CamMain);
    ASSERT_TRUE(level->CamUi);
    EXPECT_EQ(level->CamMain->gameObject()->name(), "Main");
    EXPECT_EQ(level->CamUi->gameObject()->name(), "Ui");
    ASSERT_NE(level->CameraManager(), nullptr);
    EXPECT_EQ(level->CameraManager()->gameObject(), level->CamMain->gameObject());
    // The rig looks at the ground point 10 units ahead of it.
    EXPECT_NEAR(level->CameraManager()->GetCurrentFocusPosition().z, 0.0f, 1e-3f);
}

TEST_F(SceneViewTest, TheActiveEventsChooseTheEventObjects) {
    const std::vector<SceneEventData> events = {Event(7, "Seven"), Event(8, "Eight"),
                                                Event(SceneEventData::NoActiveEvent, "Everyday")};
    struct Case {
        const char* name;
        std::vector<int32_t> active;
        std::vector<std::string> objects;
    };
    // With {8, 7} the objects still come out as Seven, then Eight. Event 5 has no entry in the
    // record, so that case falls back to the NoActiveEvent entry exactly as an empty list does; as
    // soon as one active event has an object, Everyday stays out.
    const Case cases[] = {
        {"an active event", {7}, {"Seven(Clone)"}},
        {"two active events", {8, 7}, {"Seven(Clone)", "Eight(Clone)"}},
        {"no active event", {}, {"Everyday(Clone)"}},
        {"active events without objects", {5}, {"Everyday(Clone)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FarmView* farm = SpawnFarm(SceneView::OwnFarmSceneGroupId, kMyId, c.active, events);
        ASSERT_NE(farm, nullptr);
        EXPECT_EQ(EventObjects(*farm), c.objects);
        for (const auto& [id, object] : farm->activeEventPrefabs) {
            EXPECT_EQ(object->transform()->parent(), farm->transform());
        }
        // The next case spawns under id 900 again, so this view is removed and a frame is run
        // before the loop goes on.
        ObjViewFactory::DestroyView(900, ObjView::HARD_REMOVE);
        player.RunFrames(1);
    }
}

TEST_F(SceneViewTest, AnEventRunningTwiceGetsOneObjectAndAnError) {
    // The record holds two entries for event 7. The first one wins: "Seven" gets its object, while
    // "Again" gets none and causes the error.
    FarmView* farm = SpawnFarm(SceneView::OwnFarmSceneGroupId, kMyId, {7}, {Event(7, "Seven"), Event(7, "Again")});
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(EventObjects(*farm), std::vector<std::string>{"Seven(Clone)"});
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Duplicated event! The same event is running multiple times."));
}

TEST_F(SceneViewTest, AnAdventureSpawnsItsEventsAndTheRemovalIsPosted) {
    protocol::AdventureSpawnModule spawn;
    spawn.objId = 901;
    spawn.eventDescIds = {7};
    auto* view = dynamic_cast<AdventureView*>(
        ObjViewFactory::CreateView(SceneRecord<AdventureDesc>(SceneView::FirstForestSceneGroupId, {Event(7, "Seven")}),
                                   901, spawn)
            .Get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(EventObjects(*view), std::vector<std::string>{"Seven(Clone)"});

    // Subscribed after the spawn and just before the removal, so the list holds only what
    // DestroyView posts.
    const EventSubscription sceneRemoved =
        testing::TestIsolation::Subscribe(TolvanEvent::SceneRemoved, EventHandler(this, &SceneViewTest::OnSceneRemoved));
    ObjViewFactory::DestroyView(901, ObjView::HARD_REMOVE);
    // No frame runs in between, so the event must be posted within DestroyView itself, and exactly
    // once.
    EXPECT_EQ(removed, std::vector<SceneView*>{view});
}

}  // namespace
}  // namespace tolvan
