// Farmers in the scene: the own farmer is possessed on spawn, every farmer is listed in
// the registry while it lives, and their object messages arrive through the checked
// handler table.

#include "avatars/FarmerView.h"
#include "avatars/SkinSwapper.h"

#include <gtest/gtest.h>

#include "core/Account.h"
#include "core/events/EventBus.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "protocol/FarmerNameChangeResponseModule.h"
#include "protocol/FarmerSpawnModule.h"
#include "protocol/PlayerLevelUpdatedResponseModule.h"
#include "support/LogCapture.h"
#include "support/ShippedUiTemplates.h"
#include "ui/bubbles/NamePlateUi.h"
#include "ui/kernel/UiManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/scene/LevelController.h"
#include "world/views/ObjViewRegistry.h"
#include "world/views/SceneView.h"

namespace tolvan {
namespace {

// Spawns farmers by hand, sends them object messages and checks what they change in the shared
// game state: the own farmer, the lists of players and views, and the posted events. The base
// fixture counts spawn announcements and collects the views named by remote level events. The
// derived fixture adds the name-plate template and an own-farm scene, both in place before a case
// spawns its first farmer. That state outlasts a case, so each TearDown undoes its own SetUp, the
// derived one before the base.
constexpr int64_t kMyId = 1001;

class FarmerViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be set before the first spawn: a farmer is possessed when its player id equals this
        // one.
        Game::Account().MyPlayerId = kMyId;
        level = engine::GameObject::Create("Level");
        level->AddComponent<LevelController>();
        // TearDown passes the same object and method again to unsubscribe. The handlers point at
        // this fixture, so they must not remain on the bus after the case.
        Game::EventBus().Subscribe(TolvanEvent::OnPlayerSpawned, EventHandler(this, &FarmerViewTest::OnSpawned));
        Game::EventBus().Subscribe(TolvanEvent::RemotePlayerLevelUpdated,
                                   EventHandler(this, &FarmerViewTest::OnRemoteLevel));
    }
    // Leaves the scene as it found it, so the cases also hold when run in one process.
    void TearDown() override {
        // Views go first, while the level and the scene lists still exist; the clears below then
        // empty the lists whatever was left in them.
        ObjViewRegistry::Instance().DestroyAllViews();
        engine::Object::DestroyImmediate(level);
        for (engine::GameObject* object : spawned) engine::Object::DestroyImmediate(object);
        Game::PlayersInScene().clear();
        Game::ViewsInScene().clear();
        Game::Me().Reset();
        // The flag is separate from the Me handle, so both are reset; a flag left set would fail
        // the next case that expects no own farmer yet.
        Game::IsMeSet().Unset();
        Game::EventBus().Unsubscribe(TolvanEvent::OnPlayerSpawned, EventHandler(this, &FarmerViewTest::OnSpawned));
        Game::EventBus().Unsubscribe(TolvanEvent::RemotePlayerLevelUpdated,
                                     EventHandler(this, &FarmerViewTest::OnRemoteLevel));
    }

    // `dressed`: the farmer has a model with a part swapper, as the shipped farmer has.
    FarmerView* Spawn(int32_t objId, int64_t playerId, const std::string& name, bool dressed = false) {
        engine::GameObject* object = engine::GameObject::Create(name);
        spawned.push_back(object);
        if (dressed) {
            engine::GameObject* model = engine::GameObject::Create("Model");
            // The swapper has to hang below the farmer before OnSpawn runs, since the spawn is
            // what gives a dressed farmer its plate.
            model->transform()->SetParent(object->transform(), false);
            model->AddComponent<SkinSwapper>();
        }
        auto* view = object->AddComponent<FarmerView>();
        // Dispatch reaches a view through this id, so each farmer in a case needs its own.
        ObjViewRegistry::Instance().RegisterView(objId, view);
        protocol::FarmerSpawnModule spawn;
        spawn.objId = objId;
        spawn.name = name;
        spawn.playerId = playerId;
        // The name-plate case expects this 7 on the plate before its update to 8.
        spawn.playerLevel = 7;
        view->OnSpawn(spawn);
        return view;
    }

    void OnSpawned(const EventPayload&) { ++spawnedPosts; }
    void OnRemoteLevel(const EventPayload& data) {
        // A payload of another type yields null and is not recorded, so a wrongly typed post shows
        // up as a missing entry.
        if (const auto* view = data.As<engine::Handle<FarmerView>>()) remoteLevelViews.push_back(*view);
    }

    engine::GameObject* level = nullptr;
    std::vector<engine::GameObject*> spawned;
    int spawnedPosts = 0;
    std::vector<engine::Handle<FarmerView>> remoteLevelViews;
};

TEST_F(FarmerViewTest, OwnFarmerIsPossessedAndAnnounced) {
    // The stranger comes first, so the checks after it show that a foreign player id neither sets
    // Me nor posts the event.
    Spawn(1, 555, "Other");
    EXPECT_FALSE(Game::IsMeSet().IsTrue());
    EXPECT_EQ(spawnedPosts, 0);

    FarmerView* me = Spawn(2, kMyId, "Me");
    EXPECT_EQ(Game::Me().Get(), me);
    EXPECT_TRUE(Game::IsMeSet().IsTrue());
    EXPECT_EQ(spawnedPosts, 1);
    EXPECT_EQ(Game::PlayersInScene().size(), 2u);
    EXPECT_EQ(Game::ViewsInScene().size(), 2u);
}

TEST_F(FarmerViewTest, GetPlayerByIdFindsListedFarmersOnly) {
    FarmerView* other = Spawn(1, 555, "Other");
    Spawn(2, kMyId, "Me");
    EXPECT_EQ(Game::GetPlayerById(555).Get(), other);
    EXPECT_FALSE(Game::GetPlayerById(12345).Exists());
    EXPECT_TRUE(Game::GetPlayerById(12345).IsReallyNull());

    // Both lists shrink from 2 to 1 within the call; no frame has to run before the farmer stops
    // being found.
    other->Remove(ObjView::HARD_REMOVE);
    EXPECT_FALSE(Game::GetPlayerById(555).Exists());
    EXPECT_EQ(Game::PlayersInScene().size(), 1u);
    EXPECT_EQ(Game::ViewsInScene().size(), 1u);
}

TEST_F(FarmerViewTest, HandlersBindToTheGeneratedMessagesAtStartUp) {
    // Capturing starts before the registration, so binding errors raised there are caught.
    tolvan::testing::LogCapture log;
    FrontEnd::RegisterObjectViewHandlers();
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty()) << log.Output();
    const ObjViewHandlers::Entry* entry =
        ObjViewHandlers::Table().Find(protocol::PlayerLevelUpdatedResponseModule::kInfo);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->viewTypeName, "FarmerView");

    FarmerView* other = Spawn(1, 555, "Other");
    FarmerView* me = Spawn(2, kMyId, "Me");
    // The object id appears twice: inside the message and as the target of the dispatch. Here 1 is
    // the stranger and 2 the own farmer, and both store their level although one event is posted.
    ObjView::Dispatch(protocol::PlayerLevelUpdatedResponseModule(1, 12), 1);
    ObjView::Dispatch(protocol::PlayerLevelUpdatedResponseModule(2, 13), 2);
    EXPECT_EQ(other->RemotePlayerLevel, 12);
    EXPECT_EQ(me->RemotePlayerLevel, 13);
    // Only the other player's level change is announced.
    ASSERT_EQ(remoteLevelViews.size(), 1u);
    EXPECT_EQ(remoteLevelViews[0].Get(), other);

    ObjView::Dispatch(protocol::FarmerNameChangeResponseModule(1, "Renamed"), 1);
    EXPECT_EQ(other->PlayerName, "Renamed");
    // A farmer without a model to dress still takes the name; the missing swapper is told.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "SkinSwapper is NULL on FarmerView"));
}

// Answers yes to both farm questions, the condition under which a plate is expected to stay up.
class OwnFarmScene : public SceneView {
public:
    bool IsMyScene() const override { return true; }
    bool IsAnyFarm() const override { return true; }
};

// With the shipped name-plate template, on the own farm.
class FarmerNamePlateTest : public FarmerViewTest {
protected:
    void SetUp() override {
        FarmerViewTest::SetUp();
        engine::RegisterUiTypes();
        NamePlateUi::RegisterType();
        UiManager::RegisterElementTemplate<NamePlateUi>(testing::ShippedUiTemplate("UiPrefabsBubbles", "NamePlateUi"));
        scene = engine::GameObject::Create("Scene");
        Game::GameLevel() = scene->AddComponent<OwnFarmScene>();
    }
    void TearDown() override {
        // The template is registered per type, not per fixture, so an empty one replaces it;
        // otherwise later cases would still find the shipped plate.
        UiManager::RegisterElementTemplate<NamePlateUi>(engine::Template());
        // Cleared before the scene object that owns the component is destroyed, so GameLevel never
        // points at a dead scene.
        Game::GameLevel() = nullptr;
        engine::Object::DestroyImmediate(scene);
        FarmerViewTest::TearDown();
    }
    // Gives null for a farmer that carries no plate, which the cases use as their test for
    // absence.
    static NamePlateUi* PlateOf(FarmerView* farmer) {
        return farmer->gameObject()->GetComponentInChildren<NamePlateUi>(true);
    }
    engine::GameObject* scene = nullptr;
};

TEST_F(FarmerNamePlateTest, AnotherPlayersFarmerShowsItsNameAndLevelTheOwnFarmerNone) {
    FarmerView* other = Spawn(1, 555, "Visitor", true);
    FarmerView* me = Spawn(2, kMyId, "Me", true);
    NamePlateUi* plate = PlateOf(other);
    ASSERT_NE(plate, nullptr);
    // The swapper carries the plate, over the model's head as the template places it.
    EXPECT_EQ(other->swapper->namePlate.Get(), static_cast<INamePlate*>(plate));
    EXPECT_EQ(plate->transform()->parent(), other->swapper->transform());
    EXPECT_FLOAT_EQ(plate->transform()->localPosition().y, 2.2f);
    EXPECT_TRUE(plate->canvasEnabled()) << "on a farm the plate stays up";
    EXPECT_EQ(plate->text->text(), "Visitor");
    EXPECT_EQ(plate->level->text(), "7");
    EXPECT_EQ(PlateOf(me), nullptr);
    EXPECT_FALSE(me->swapper->namePlate.Exists());

    // Handlers are called directly, without the dispatch table; the first argument is the farmer's
    // object id. The existing plate must take the new texts, as the pointer fetched before is read
    // again.
    other->FarmerNameChanged(1, "Renamed");
    other->PlayerLevelUpdatedResponseModule(1, 8);
    EXPECT_EQ(plate->text->text(), "Renamed");
    EXPECT_EQ(plate->level->text(), "8");
    // The spawn has already made a plate, so this second call must leave the count at 1.
    other->swapper->CreateNamePlate(*other);
    EXPECT_EQ(other->swapper->GetComponentsInChildren<NamePlateUi>(true).size(), 1u) << "one plate per farmer";
}

TEST_F(FarmerNamePlateTest, AFarmerWithoutAModelGetsNoPlate) {
    FarmerView* other = Spawn(1, 555, "Visitor");
    EXPECT_EQ(PlateOf(other), nullptr);
    // The level is stored on the farmer itself, so an update from 7 to 8 must work with neither
    // swapper nor plate present.
    other->PlayerLevelUpdatedResponseModule(1, 8);
    EXPECT_EQ(other->RemotePlayerLevel, 8);
}

TEST_F(FarmerNamePlateTest, ANameThatLooksLikeMarkupIsShownAsTyped) {
    FarmerView* other = Spawn(1, 555, "<color=red>Boss</color>", true);
    NamePlateUi* plate = PlateOf(other);
    ASSERT_NE(plate, nullptr);
    // With rich text on, the tags would be read as formatting and the plate would show just Boss
    // in red.
    EXPECT_FALSE(plate->text->richText);
    EXPECT_EQ(plate->text->text(), "<color=red>Boss</color>");
}

}  // namespace
}  // namespace tolvan
