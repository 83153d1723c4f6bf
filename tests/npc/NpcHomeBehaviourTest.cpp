// An NPC's homes and work: producing homes are preferred, the nearest otherwise; the work
// starts at once within 2 units of the work point, holds the building's items hidden and
// ends when the home stops producing; a setup without work point leaves the NPC idle;
// moving the home stops the work and only a finished placement brings the NPC back; the
// work clips reach the controller only through the handler's named events.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "buildings/IMovableObject.h"
#include "engine/animation/Animator.h"
#include "npc/NpcFixture.h"
#include "npc/npcs/AssignedNpcs.h"
#include "npc/npcs/NpcHomeBehaviour.h"
#include "npc/npcs/ProductionAnimationSetup.h"
#include "production/buildings/ProductionBuildingDesc.h"
#include "production/buildings/ProductionBuildingView.h"
#include "protocol/ProductionBuildingSpawnModule.h"
#include "support/ScopedPort.h"
#include "world/records/RecipeDesc.h"

namespace tolvan {
namespace {

using protocol::ProductionSlotModule;

// Spawns mills from a JSON record, and an NPC whose record names that mill as its assigned
// building, then checks which home the NPC picks and when it works there. Mills are placed before
// the NPC, so its first search finds them at their final positions. Production is started and
// stopped through the same update call a server answer would use, followed by one frame. Other
// cases move the building or fire animation events at the NPC's rig. The scene sync flag has to be
// set before an NPC takes up a home by itself.
constexpr int32_t kMillDescId = 230401;
// The mill's JSON writes this number out in its recipe list, so the two must change together.
constexpr int32_t kRecipe = 31401;

// The work point lies 1.6 units from the mill's centre towards negative z. Without it only the
// reference is left out, while the child object stays. There is exactly one item to equip and one
// building item, and the index cases below rely on that. The sail starts inactive, which is the
// state the end of the work must bring back.
std::string MillJson(bool withWorkPoint) {
    const std::string point = withWorkPoint ? R"("ProductionAnimationPointSingle": {"AnimationStartPoint": {"$path": "WorkPoint"}},)" : "";
    return R"({"slots": 1, "maxSlots": 1, "recipes": [31401], "radius": 1.5,
        "variants": [{"variant": 1, "size": [3, 3], "Model": {"name": "Mill",
            "components": [{"$type": "Engine.Animator"}, {"$type": "Tolvan.ProductionAnimationSetup", )" + point +
           R"( "NpcItemsToEquip": [{"Item": {"name": "Sack"}, "ItemSocket": 1}],
               "BuildingItems": [{"$path": "Sail"}]}],
            "children": [{"name": "WorkPoint", "transform": {"position": [0, 0, -1.6]}},
                         {"name": "Sail", "active": false}]}}]})";
}

class NpcHomeBehaviourTest : public testing::NpcFixture {
protected:
    void SetUp() override {
        NpcFixture::SetUp();
        Record<RecipeDesc>(kRecipe, R"({"result": {"descId": 21001, "amount": 1}})");
        // This replaces the plain worker record with one that lists the mill. The 230401 inside
        // the string is kMillDescId written out, and with a different number the NPC would have no
        // home to find.
        npcDesc = Record<NpcDesc>(kNpcDescId, NpcJson(R"("assignedBuildingDescIds": [230401])"));
    }

    // The mill's record is made on the first call and shared by later ones, so withWorkPoint
    // counts only for the first mill of a case. A producing mill gets a slot that started one
    // second ago and lasts 600,000 ms, far longer than the few frames a case runs.
    ProductionBuildingView* SpawnMill(int32_t objId, engine::Vector3 at, bool producing, bool withWorkPoint = true) {
        if (!mill) mill = Record<ProductionBuildingDesc>(kMillDescId, MillJson(withWorkPoint));
        protocol::ProductionBuildingSpawnModule spawn;
        if (producing) spawn.slots.emplace_back(kRecipe, Now() - 1000, 600'000);
        auto* view = Spawn<ProductionBuildingView>(mill, objId, spawn);
        view->SetPosition(at);
        return view;
    }
    // An empty slot list is how the update says that nothing is being made. The frame afterwards
    // lets the views react before the case checks them.
    void StopProducing(ProductionBuildingView& building) {
        building.ProductionBuildingUpdateResponseModule(building.ObjectId, {});
        player.RunFrames(1);
    }
    void StartProducing(ProductionBuildingView& building) {
        building.ProductionBuildingUpdateResponseModule(building.ObjectId, {ProductionSlotModule(kRecipe, Now() - 1000, 600'000)});
        player.RunFrames(1);
    }
    // An owned NPC placed once the scene is synced: it finds its home at once.
    NpcView* OwnedNpcAfterSync(engine::Vector3 at = {8, 0, 8}) {
        // The flag is set before the spawn, so the first frame can already look for a home. The
        // reward time lies ten minutes ahead, which keeps a due gift out of these cases.
        Game::IsSceneSyncCompleted().Set();
        NpcView* npc = SpawnNpc(npcDesc, 901, true, Now() + 600'000, at);
        player.RunFrames(1);
        return npc;
    }

    AssignedNpcs assignedNpcs;
    // Declared after assignedNpcs, so it is destroyed first and the port does not outlive the
    // object it points to.
    testing::ScopedPort<IAssignedNpcs> port{&assignedNpcs};
    std::shared_ptr<NpcDesc> npcDesc;
    std::shared_ptr<ProductionBuildingDesc> mill;
};

TEST_F(NpcHomeBehaviourTest, AProducingHomeIsPreferredAndOtherwiseTheNearest) {
    ProductionBuildingView* nearIdle = SpawnMill(41, {2, 0, 0}, false);
    ProductionBuildingView* farBusy = SpawnMill(42, {12, 0, 0}, true);
    // The sync flag is not set here and no frame runs, so the NPC has no active home yet. That is
    // why the message at the end of the case names object -1.
    NpcView* npc = SpawnNpc(npcDesc, 901, true, 0, {0, 0, 0});
    NpcHomeBehaviour& home = npc->NpcHomeBehaviour();
    SpawnableObjectView* found = nullptr;
    // One draw could hit the busy mill by luck. If both mills were equally likely, 20 hits in a
    // row would come up about once in a million runs.
    for (int draw = 0; draw < 20; ++draw) {
        ASSERT_TRUE(home.TryFindHomeView(NpcHomePositionTarget::RandomBestHome, found));
        EXPECT_EQ(found, farBusy) << "draw " << draw;
    }
    // The busy mill is 12 units away and the idle one 2, so production outranks distance even when
    // the closest home is asked for.
    ASSERT_TRUE(home.TryFindHomeView(NpcHomePositionTarget::ClosestBestHome, found));
    EXPECT_EQ(found, farBusy);
    // Now neither mill produces and distance alone decides, which turns the answer to the mill at
    // 2 units.
    StopProducing(*farBusy);
    ASSERT_TRUE(home.TryFindHomeView(NpcHomePositionTarget::ClosestBestHome, found));
    EXPECT_EQ(found, nearIdle);
    // The active home cannot be found: logged, and the nearest stands in.
    ASSERT_TRUE(home.TryFindHomeView(NpcHomePositionTarget::ActiveHome, found));
    EXPECT_EQ(found, nearIdle);
    EXPECT_TRUE(log.AnyContains("NpcView.TryGetHomePosition(): Couldn't find activeHomeView! (objId:-1)"));
}

// The building's own view finds the set-up on its object, keeps it, and finds one added
// late to an object that had none.
TEST_F(NpcHomeBehaviourTest, TheViewFindsItsProductionAnimationSetupOnceItIsThere) {
    ProductionBuildingView* busy = SpawnMill(41, {2, 0, 0}, true);
    auto* setup = busy->gameObject()->GetComponent<ProductionAnimationSetup>();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(busy->GetProductionAnimationSetup(), setup);
    // The second call covers the path where the view already holds the set-up from the first one.
    EXPECT_EQ(busy->GetProductionAnimationSetup(), setup);

    ProductionBuildingView* bare = SpawnMill(42, {6, 0, 0}, false);
    engine::Object::DestroyImmediate(bare->gameObject()->GetComponent<ProductionAnimationSetup>());
    // A search that finds nothing must not be remembered as the answer, or the component added
    // next would stay unseen.
    EXPECT_EQ(bare->GetProductionAnimationSetup(), nullptr);
    auto* added = bare->gameObject()->AddComponent<ProductionAnimationSetup>();
    EXPECT_EQ(bare->GetProductionAnimationSetup(), added);
}

TEST_F(NpcHomeBehaviourTest, WorkStartsAtTheWorkPointWithHiddenItemsAndEndsWhenTheHomeStops) {
    ProductionBuildingView* busy = SpawnMill(41, {2, 0, 0}, true);
    NpcView* npc = OwnedNpcAfterSync();
    NpcHomeBehaviour& home = npc->NpcHomeBehaviour();
    EXPECT_EQ(home.ActiveHomeViewObjectId(), 41);
    ASSERT_TRUE(home.NpcIsPlayingProductionAnim());
    // The mill at (2, 0, 0) plus the work point's (0, 0, -1.6) gives the expected place. The NPC
    // spawned at (8, 0, 8), more than 11 units away, so after a single frame it was put there and
    // did not walk.
    EXPECT_LT(engine::Vector3::Distance(npc->Position(), engine::Vector3(2, 0, -1.6f)), 0.01f);
    ASSERT_EQ(home.EquippedToolObjects().size(), 1u);
    ASSERT_NE(home.EquippedToolObjects()[0].Get(), nullptr);
    // The sack is created when the work begins but stays inactive until a clip event shows it.
    EXPECT_FALSE(home.EquippedToolObjects()[0]->activeSelf());

    // The sail is switched on by hand first. It starts hidden, so without this step the last check
    // would pass even if nothing were reset.
    home.ToggleBuildingItem(0, true);
    StopProducing(*busy);
    EXPECT_FALSE(home.NpcIsPlayingProductionAnim());
    EXPECT_TRUE(home.EquippedToolObjects().empty());
    EXPECT_EQ(home.CurrentProductionAnimationSetup(), nullptr);
    EXPECT_FALSE(busy->transform()->Find("Sail")->gameObject()->activeSelf()) << "the sail went back to hidden";
}

TEST_F(NpcHomeBehaviourTest, ASetupWithoutWorkPointLogsAndLeavesTheNpcIdle) {
    // This must be the first mill of the case, since the flag for the missing work point shapes
    // the shared record.
    SpawnMill(41, {2, 0, 0}, true, false);
    NpcView* npc = OwnedNpcAfterSync();
    EXPECT_TRUE(log.AnyContains("No production animation point set for building "));
    EXPECT_TRUE(log.AnyContains(" Error incoming..."));
    EXPECT_FALSE(npc->NpcHomeBehaviour().NpcIsPlayingProductionAnim());
    // A set-up that fails must not leave a sack in the NPC's hands.
    EXPECT_TRUE(npc->NpcHomeBehaviour().EquippedToolObjects().empty());
}

TEST_F(NpcHomeBehaviourTest, MovingTheHomeStopsTheWorkAndOnlyAFinishedPlacementBringsTheNpcBack) {
    ProductionBuildingView* busy = SpawnMill(41, {2, 0, 0}, true);
    NpcView* npc = OwnedNpcAfterSync();
    NpcHomeBehaviour& home = npc->NpcHomeBehaviour();
    ASSERT_TRUE(home.NpcIsPlayingProductionAnim());
    busy->OnBeginBuildingMovement();
    EXPECT_FALSE(home.NpcIsPlayingProductionAnim());
    // The rows run in order on the same moved mill. The first event announces that a replacement
    // is still to come, so the NPC stays idle, and the second then has an idle NPC to bring back.
    // No frame runs in between, so the reaction has to come within the call itself.
    const struct {
        BuildingPlacementDoneEvent event;
        bool working;
    } cases[] = {{BuildingPlacementDoneEvent::RotatedAndOldBuildingReplacementImminent, false},
                 {BuildingPlacementDoneEvent::OnlyMovedAndDone, true}};
    for (const auto& c : cases) {
        busy->OnPredictedBuildingPlacementDone(c.event);
        EXPECT_EQ(home.NpcIsPlayingProductionAnim(), c.working) << static_cast<int>(c.event);
    }
}

TEST_F(NpcHomeBehaviourTest, AnotherAssignedBuildingThatStartsDrawsAnIdleNpcOver) {
    ProductionBuildingView* first = SpawnMill(41, {2, 0, 0}, false);
    ProductionBuildingView* second = SpawnMill(42, {-6, 0, 0}, false);
    NpcView* npc = OwnedNpcAfterSync({1, 0, 1});
    NpcHomeBehaviour& home = npc->NpcHomeBehaviour();
    ASSERT_NE(home.ActiveHomeViewObjectId(), -1);
    // The case does not fix which idle mill the NPC chose, it starts whichever one is not the
    // active home.
    ProductionBuildingView* other = home.ActiveHomeViewObjectId() == 41 ? second : first;
    StartProducing(*other);
    EXPECT_EQ(home.ActiveHomeViewObjectId(), other->ObjectId);
    EXPECT_TRUE(home.NpcIsPlayingProductionAnim());
}

TEST_F(NpcHomeBehaviourTest, WorkClipEventsReachTheControllerByTheirNamesOnly) {
    SpawnMill(41, {2, 0, 0}, true);
    NpcView* npc = OwnedNpcAfterSync();
    NpcHomeBehaviour& home = npc->NpcHomeBehaviour();
    // The events are fired at the object that carries the animator, not at the NPC's root, because
    // that is where a clip would raise them.
    engine::GameObject* rig = npc->NpcAnimator->gameObject();
    ASSERT_TRUE(engine::Animator::FireAnimationEvent(rig, "ShowEquippedNpcItem", 0));
    EXPECT_TRUE(home.EquippedToolObjects()[0]->activeSelf());
    // Both lists hold one element, so index 2 and index 1 lie outside them. The handler still
    // takes the event, hence the true result, and the refusal shows in the log.
    const struct {
        const char* event;
        int index;
        const char* logged;
    } cases[] = {
        {"HideEquippedNpcItem", 2, "ToggleEquippedNpcItem() failed. Can't equip item with index 2 for NPC at building "},
        {"ShowBuildingItem", 1, "ToggleBuildingItem(): Can't access building items element 1. Only 1 items defined."},
    };
    for (const auto& c : cases) {
        // The log is emptied for each row, so a message from the row before cannot satisfy this
        // one.
        log.Clear();
        EXPECT_TRUE(engine::Animator::FireAnimationEvent(rig, c.event, c.index)) << c.event;
        EXPECT_TRUE(log.AnyContains(c.logged)) << c.event;
        EXPECT_TRUE(home.EquippedToolObjects()[0]->activeSelf()) << c.event << " changed nothing";
    }
    // The handler has no event of this name, so firing it finds no receiver and the work goes on.
    EXPECT_FALSE(engine::Animator::FireAnimationEvent(rig, "StopNpcProductionBehaviour", 0));
    EXPECT_TRUE(home.NpcIsPlayingProductionAnim());
}

TEST(ProductionAnimationSetupTest, OnlyTheTwoBuildingEventClipSlotsExist) {
    testing::LogCapture log;
    engine::GameObject* building = engine::GameObject::Create("Building");
    ProductionAnimationSetup& setup = *building->AddComponent<ProductionAnimationSetup>();
    setup.BuildingEventClip0Additive = std::make_shared<engine::AnimationClip>();
    EXPECT_EQ(setup.GetBuildingEventClip(0), setup.BuildingEventClip0Additive);
    // Slot 1 exists but is empty, which gives null without a complaint. Index 2 also gives null
    // but logs an error, so the log is what tells the two apart.
    EXPECT_EQ(setup.GetBuildingEventClip(1), nullptr);
    EXPECT_FALSE(log.AnyContains("Invalid"));
    EXPECT_EQ(setup.GetBuildingEventClip(2), nullptr);
    // The double space belongs to the logged text, and the match fails if it is tidied on one side
    // only.
    EXPECT_TRUE(log.AnyContains("Invalid  index for BuildingEventClip given: 2"));
    engine::Object::DestroyImmediate(building);
}

}  // namespace
}  // namespace tolvan
