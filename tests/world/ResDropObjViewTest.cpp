// Resource drops on the ground: the fall into place, the stack shown, which drops one pickup
// collects, and a landing that interrupts the own farmer on a farm.

#include "world/views/ResDropObjView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "avatars/ActorMovementBehaviour.h"
#include "avatars/records/FarmerDesc.h"
#include "avatars/FarmerView.h"
#include "client/ClientTypes.h"
#include "core/Account.h"
#include "core/Game.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "engine/ui/Text.h"
#include "net/time/ServerTime.h"
#include "production/Storage.h"
#include "protocol/FarmerSpawnModule.h"
#include "protocol/PathModule.h"
#include "support/LogCapture.h"
#include "world/views/ResDropUi.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/views/ObjViewRegistry.h"
#include "world/records/ResDropObjDesc.h"
#include "world/views/SceneView.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

// Drives ResDropObjView components with a hand-stepped player and checks a drop from its spawn to
// a pickup. The fixture registers two items, sets up an empty storage of 50 units, and its Drop
// helper builds, registers and spawns one drop, by default running the player until it lies on the
// ground. Views, storage and the own farmer are reached through process-wide objects, so TearDown
// empties the registry and the scene lists between tests. The derived fixture puts the own farmer
// into a farm scene, where a new drop has to interrupt him.
constexpr int32_t kWheat = 20001;
constexpr int32_t kCorn = 20002;
constexpr int64_t kMyId = 1001;

// Contributes nothing but the answer that the level is a farm, so code that asks the current level
// sees one without farm content being loaded.
class TestFarmView : public SceneView {
public:
    bool IsAnyFarm() const override { return true; }
};

class ResDropObjViewTest : public ::testing::Test {
protected:
    ResDropObjViewTest() : clock(std::make_shared<engine::ManualClock>()), player(clock) {}

    void SetUp() override {
        RegisterClientTypes();
        // The front end outlives a test: the first SetUp creates it, and later ones register their
        // items again under the same ids.
        if (!FrontEnd::IsInstantiated()) FrontEnd::Create(std::make_shared<VisualDB>());
        for (const int32_t id : {kWheat, kCorn}) {
            auto item = std::make_shared<ItemDesc>();
            item->id = id;
            item->name = "item " + std::to_string(id);
            FrontEnd::Instance()->DesignDB().Register(item);
        }
        dropDesc = std::make_shared<ResDropObjDesc>();
        dropDesc->id = 390001;
        // Free room is counted against these 50 units; the pickup tests change occupiedCapacity
        // after this point.
        Game::Items().Capacity = 50;
        Game::Items().occupiedCapacity = 0;
        Game::Account().MyPlayerId = kMyId;
    }
    void TearDown() override {
        ObjViewRegistry::Instance().DestroyAllViews();
        Game::PlayersInScene().clear();
        Game::ViewsInScene().clear();
        Game::Me().Reset();
        Game::GameLevel().Reset();
    }

    // A drop with its icon component, landed (the fall played out).
    ResDropObjView* Drop(int32_t objId, int32_t item, float x, float z, int amount = 1, bool land = true) {
        engine::GameObject* object = engine::GameObject::Create("Drop " + std::to_string(objId));
        auto* ui = object->AddComponent<ResDropUi>();
        engine::GameObject* canvas = engine::GameObject::Create("TextCanvas");
        canvas->transform()->SetParent(object->transform());
        // The component's references are filled in before OnSpawn, so they are in place whenever
        // the view first reads them.
        ui->textCanvas = canvas;
        ui->stackSizeText = canvas->AddComponent<engine::Text>();
        engine::GameObject* icon = engine::GameObject::Create("Icon");
        icon->transform()->SetParent(object->transform());
        ui->resSpriteRenderer = icon->AddComponent<engine::SpriteRenderer>();
        auto* view = object->AddComponent<ResDropObjView>();
        view->ObjDesc = dropDesc;
        ObjViewRegistry::Instance().RegisterView(objId, view);
        protocol::ResDropSpawnModule spawn;
        spawn.objId = objId;
        spawn.descId = dropDesc->id;
        spawn.position = protocol::Vector3fModule(x, 0.0f, z);
        spawn.wrappedItemDescId = item;
        spawn.itemAmount = amount;
        // One module serves as the spawn and as the first state, so position, item and amount
        // agree in both calls.
        view->OnSpawn(spawn);
        view->OnStateSync(spawn);
        // One second is enough: the first test finds the drop at rest after 0.4 + 0.5 = 0.9
        // seconds.
        if (land) player.RunFor(1.0, 0.05);
        return view;
    }

    // Must stay declared before player: members are initialised in this order, and the constructor
    // hands the clock to the player.
    std::shared_ptr<engine::ManualClock> clock;
    engine::Player player;
    std::shared_ptr<ResDropObjDesc> dropDesc;
    tolvan::testing::LogCapture log;
};

TEST_F(ResDropObjViewTest, FallsIntoPlaceWithABounceAndCanBeTapped) {
    ResDropObjView* drop = Drop(10, kWheat, 2.0f, 3.0f, 1, false);
    EXPECT_FLOAT_EQ(drop->Position().y, ResDropObjView::DropHeight);
    // In mid-fall only the range is checked, strictly between the ground and DropHeight, so the
    // curve can change without breaking this test.
    player.RunFor(0.4, 0.05);
    EXPECT_GT(drop->Position().y, 0.0f);
    EXPECT_LT(drop->Position().y, ResDropObjView::DropHeight);
    player.RunFor(0.5, 0.05);
    EXPECT_FLOAT_EQ(drop->Position().y, 0.0f);
    EXPECT_FLOAT_EQ(drop->Position().x, 2.0f);
    const auto* sphere = drop->GetComponent<engine::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_FLOAT_EQ(sphere->radius(), 0.5f);
    // Centre 0.5 up with radius 0.5 makes the sphere reach from y = 0 to y = 1, so it rests on the
    // ground instead of sinking into it.
    EXPECT_EQ(sphere->center(), engine::Vector3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(drop->ItemDescId(), kWheat);
    ASSERT_TRUE(drop->ItemDesc());
    EXPECT_EQ(drop->ItemDesc()->id, kWheat);
}

TEST_F(ResDropObjViewTest, TheSceneKnowsWhileADropLiesOnTheGround) {
    EXPECT_FALSE(SceneView::HasResourceDropsOnGround());
    // Not landed on purpose: the scene must report the drop while it is still falling.
    Drop(10, kWheat, 2.0f, 3.0f, 1, false);
    EXPECT_TRUE(SceneView::HasResourceDropsOnGround());
    ObjViewRegistry::Instance().UnregisterView(10);
    EXPECT_FALSE(SceneView::HasResourceDropsOnGround());
}

TEST_F(ResDropObjViewTest, ShowsTheStackSizeOnlyAboveOne) {
    // Set before the drops spawn. Nothing in this fixture puts the value back, so later tests that
    // depend on the scale should set their own.
    FrontEnd::Instance()->VisualDB().WorldResourceDropScaler = 0.6f;
    const ResDropObjView* single = Drop(10, kWheat, 0, 0, 1);
    const ResDropObjView* stack = Drop(11, kWheat, 5, 5, 12);
    const auto* singleUi = single->GetComponent<ResDropUi>();
    const auto* stackUi = stack->GetComponent<ResDropUi>();
    EXPECT_FALSE(singleUi->textCanvas->activeSelf());
    EXPECT_TRUE(stackUi->textCanvas->activeSelf());
    EXPECT_EQ(stackUi->stackSizeText->text(), "x12");
    // The icon at the visual database's scale for drops.
    EXPECT_EQ(stackUi->resSpriteRenderer->transform()->localScale(), engine::Vector3(0.6f, 0.6f, 0.6f));
}

TEST_F(ResDropObjViewTest, APickupCollectsTheNearestDropsOfTheSameItemThatTheStorageHasRoomFor) {
    ResDropObjView* tapped = Drop(10, kWheat, 0, 0, 5);
    Drop(11, kWheat, 1.5f, 0, 7);
    Drop(12, kWheat, 0, 1.0f, 9);
    Drop(13, kCorn, 0.2f, 0.2f);   // another item, however close
    Drop(14, kWheat, 0, 2.0f);     // exactly at the pickup radius
    Drop(15, kWheat, 2.1f, 0.0f);  // beyond it
    // The radius is inclusive: 14 at exactly 2.0 is in, 15 at 2.1 is out, and 13 drops out by its
    // item.
    EXPECT_EQ(ResDropObjView::GetObjectIdsInRadius({0, 0, 0}, 2.0f, kWheat), (std::vector<int32_t>{10, 11, 12, 14}));
    // Here the order matters: distances 0, 1.0, 1.5 and 2.0 give 10, 12, 11, 14, so the tapped
    // drop comes first.
    EXPECT_EQ(tapped->FindCollectableObjectsOfSameTypeInPickupRange(), (std::vector<int32_t>{10, 12, 11, 14}));
    // Room for 2 units: two drops, whatever their amounts.
    Game::Items().occupiedCapacity = 48;
    // 50 - 48 leaves 2, and a drop counts as one, although 10 and 12 hold 5 and 9 units.
    EXPECT_EQ(tapped->FindCollectableObjectsOfSameTypeInPickupRange(), (std::vector<int32_t>{10, 12}));
    // Predicted arrivals take room too.
    Game::Items().PredictedCapacity = 2;
    // 50 - 48 - 2 = 0, so even the tapped drop is left out.
    EXPECT_TRUE(tapped->FindCollectableObjectsOfSameTypeInPickupRange().empty());
    // SetUp does not reset this field, so the test has to clear it itself.
    Game::Items().PredictedCapacity = 0;
    // More than the capacity gives -10 free units, which has to mean no drops and not a huge
    // count.
    Game::Items().occupiedCapacity = 60;
    EXPECT_TRUE(tapped->FindCollectableObjectsOfSameTypeInPickupRange().empty());
}

class FarmerOnFarm : public ResDropObjViewTest {
protected:
    void SetUp() override {
        ResDropObjViewTest::SetUp();
        scene = engine::GameObject::Create("Scene")->AddComponent<TestFarmView>();
        Game::GameLevel() = scene;
        auto farmerDesc = std::make_shared<FarmerDesc>();
        farmerDesc->id = 100001;
        farmerDesc->actorStats = {3.0f, 5.0f};
        engine::GameObject* object = engine::GameObject::Create("Me");
        me = object->AddComponent<FarmerView>();
        me->ObjDesc = farmerDesc;
        ObjViewRegistry::Instance().RegisterView(1, me);
        protocol::FarmerSpawnModule spawn;
        spawn.objId = 1;
        // The same id as the account's player, which makes this the own farmer.
        spawn.playerId = kMyId;
        me->OnSpawn(spawn);
        Game::Me() = me;
    }

    TestFarmView* scene = nullptr;
    FarmerView* me = nullptr;
};

TEST_F(FarmerOnFarm, ALandingDropInterruptsTheFarmersWalkAndInteraction) {
    me->Movement()->FollowPath({{0, 0, 0}, {10, 0, 0}}, 0, 3.0f);
    ASSERT_EQ(me->State(), ActorState::Walking);
    player.RunFor(0.5, 0.05);
    // Drop plays no time here, so the walk has to end during the spawn calls and not at
    // touch-down.
    Drop(10, kWheat, 4, 4, 1, false);
    EXPECT_FALSE(me->Movement()->IsWalking());
    EXPECT_EQ(me->State(), ActorState::Idle);
    const float stoppedAt = me->Position().x;
    // A path that was still running would move the farmer in this second, so an unchanged x shows
    // the path is gone and not just the state.
    player.RunFor(1.0, 0.05);
    EXPECT_FLOAT_EQ(me->Position().x, stoppedAt);

    me->SetState(ActorState::InteractingWithObject);
    // The first drop is still there, so this shows that a later drop interrupts as well.
    Drop(11, kWheat, 5, 5, 1, false);
    EXPECT_EQ(me->State(), ActorState::Idle);
}

TEST_F(FarmerOnFarm, InteractingPicksUpOnlyWithRoomInTheStorage) {
    ResDropObjView* drop = Drop(10, kWheat, 1, 0);
    // Filled after the drop was spawned: 50 - 50 leaves no room, so the request is pending while
    // the list of collectable drops is empty.
    Game::Items().occupiedCapacity = 50;
    drop->Interact(me);
    EXPECT_TRUE(drop->HasPendingPlayerInteractionRequest());
    EXPECT_TRUE(drop->FindCollectableObjectsOfSameTypeInPickupRange().empty());
}

}  // namespace
}  // namespace tolvan
