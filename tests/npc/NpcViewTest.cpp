// The NPC view: a spawn at the origin takes its NPC slot and keeps it; the gift becomes due
// only for an owned NPC on the own farm once the feature is open and the record names a pool;
// a claim goes once until the server's answer, not at all while the storage is full; a tap
// without gift or dialog does nothing; ownership changes keep a working AI; assigned
// buildings reach an NPC once per mention; the minigame bubble's text follows the progress;
// a tool clip's sound comes from the object worked on, while it lasts; a trader figure
// becomes tappable when bound to its stand, and never on a friend's farm.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "creatures/creature/CreatureBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "npc/npcs/NpcToolEffectHandler.h"
#include "npc/npcs/TraderNpc.h"
#include "orders/visuals/OrderboardVisualBehaviour.h"
#include "production/IHarvestable.h"
#include "npc/NpcFixture.h"
#include "npc/npcs/NpcHomeBehaviour.h"
#include "production/Storage.h"
#include "protocol/NpcClaimRewardRequestModule.h"
#include "world/scene/SpawnpointBehaviour.h"

namespace tolvan {
namespace {

using testing::TestIsolation;

// A tree that counts the blows it heard.
class CountingHarvestable : public engine::Component, public IHarvestable {
public:
    // Goes up by one for each call of PlayToolSoundEffect, so a case can tell a silent clip event
    // from one that reached the tree.
    int sounds = 0;
    engine::Vector3 Position() const override { return transform()->position(); }
    void PlayToolSoundEffect() override { ++sounds; }
};

// Gives each case a plain worker record with a reward pool and no dialog, and a storage with room
// for a gift. Cases change the record, scene or storage to break one condition at a time, then
// read the NPC's state, the posted events and the requests the sender recorded.
class NpcViewTest : public testing::NpcFixture {
protected:
    void SetUp() override {
        NpcFixture::SetUp();
        desc = Record<NpcDesc>(kNpcDescId, NpcJson());
        // The storage belongs to the game and not to the fixture, so a copy is kept here and
        // written back in TearDown. Cases are then free to change the capacity.
        savedStorage = Game::Items();
        Game::Items().Capacity = 10;
    }
    void TearDown() override {
        Game::Items() = savedStorage;
        NpcFixture::TearDown();
    }
    // An NPC whose gift is due now.
    NpcView* ReadyNpc() {
        // The last argument is the time from which the gift is due, so one millisecond ago makes
        // it ready on the next frame.
        NpcView* npc = SpawnNpc(desc, 501, true, Now() - 1);
        player.RunFrames(1);
        EXPECT_TRUE(npc->IsRewardReady());
        return npc;
    }
    // Counts the claims sent since the case began, so a second successful claim shows as 2 and not
    // as 1.
    size_t Claims() const { return sender.Sent<protocol::NpcClaimRewardRequestModule>().size(); }

    std::shared_ptr<NpcDesc> desc;
    Storage savedStorage;
};

TEST_F(NpcViewTest, ASpawnAtTheOriginTakesTheNpcSlotListingItsDescAndKeepsItAfterTheSync) {
    // The slot stands at (5, 0, 6). The NPC moves there only when the type is NpcSlot and the list
    // holds its desc id. The other two rows each miss one of these, so the NPC stays at the origin
    // and the warning is logged.
    const struct {
        const char* what;
        SpawnpointType type;
        std::vector<int32_t> descIds;
        engine::Vector3 expected;
        bool warned;
    } cases[] = {
        {"a slot listing the desc", SpawnpointType::NpcSlot, {7, kNpcDescId}, {5, 0, 6}, false},
        {"a slot of other NPCs", SpawnpointType::NpcSlot, {7}, {0, 0, 0}, true},
        {"a player spawn point listing it", SpawnpointType::Player, {kNpcDescId}, {0, 0, 0}, true},
    };
    Game::IsSceneSyncCompleted().Set();
    int objId = 600;
    for (const auto& c : cases) {
        engine::GameObject* point = engine::GameObject::Create("Slot");
        point->transform()->SetPosition({5, 0, 6});
        auto* slot = point->AddComponent<SpawnpointBehaviour>();
        slot->type = c.type;
        slot->descIds = c.descIds;
        // Without this, a warning from an earlier row would still be found and blur the check for
        // this one.
        log.Clear();
        NpcView* npc = SpawnNpc(desc, ++objId, false, 0, {0, 0, 0});
        ASSERT_NE(npc, nullptr) << c.what;
        // The second frame gives a later step the chance to move the NPC off its slot, which the
        // position check would then catch.
        player.RunFrames(2);
        EXPECT_EQ(npc->Position(), c.expected) << c.what;
        EXPECT_EQ(log.AnyContains("No spawnpoint found for NPC with desc '240101', defaulting to (0,0,0)"), c.warned)
            << c.what;
        // The slot has to go before the next row, otherwise the NPC in the second row could still
        // take the first row's matching slot.
        engine::Object::DestroyImmediate(point);
    }
}

TEST_F(NpcViewTest, TheGiftBecomesDueOnlyWhenEveryConditionHolds) {
    // The first row meets every condition and each of the others breaks exactly one, so a failing
    // row points at the condition that was not looked at.
    const struct {
        const char* what;
        bool owned, ownFarm, unlocked, pool;
        int64_t dueInMs;
        bool ready;
    } cases[] = {
        {"all hold, due now", true, true, true, true, 0, true},
        {"all hold, due a second later", true, true, true, true, 1000, false},
        {"not owned", false, true, true, true, 0, false},
        {"on a friend's farm", true, false, true, true, 0, false},
        {"gifts still locked", true, true, false, true, 0, false},
        {"no reward pool", true, true, true, false, 0, false},
    };
    int objId = 700;
    for (const auto& c : cases) {
        scene->mine = c.ownFarm;
        // The fixture registers a single unlock entry, so index 0 is the gift feature. Level 1
        // counts as reached and level 50 as not yet reached.
        NpcView::featureUnlockDesc()->unlocks[0].unlockLevel = c.unlocked ? 1 : 50;
        // The record is shared by the NPCs of all rows, and each row sets the value anew so
        // nothing carries over from the one before.
        desc->rewardPoolDescId = c.pool ? kPoolDescId : -1;
        NpcView* npc = SpawnNpc(desc, ++objId, c.owned, Now() + c.dueInMs);
        // One frame is far shorter than the 1000 ms of the second row, so that gift must still be
        // waiting.
        player.RunFrames(1);
        EXPECT_EQ(npc->IsRewardReady(), c.ready) << c.what;
    }
}

TEST_F(NpcViewTest, AClaimGoesOnceUntilTheServerAnswersAndAgainWhenTheNextGiftIsDue) {
    int interactions = 0;
    EventSubscription seen =
        TestIsolation::Subscribe(TolvanEvent::InteractWithNpc, [&](const EventPayload&) { ++interactions; });
    NpcView* npc = ReadyNpc();
    npc->Interact(nullptr);
    npc->Interact(nullptr);
    ASSERT_EQ(Claims(), 1u);
    EXPECT_EQ(sender.Sent<protocol::NpcClaimRewardRequestModule>()[0]->descId, kNpcDescId);
    EXPECT_TRUE(npc->IsClaimPending());
    // Both taps post the interaction, but the second finds a claim pending and sends no request.
    // The event therefore counts taps on a ready gift, not claims.
    EXPECT_EQ(interactions, 2);

    // This plays the server's answer. A time one minute ahead ends the pending claim and makes the
    // gift wait again.
    npc->RewardCooldownUpdate(npc->ObjectId, Now() + 60'000);
    player.RunFrames(1);
    EXPECT_FALSE(npc->IsRewardReady());
    EXPECT_FALSE(npc->IsClaimPending());
    // A time in the past makes the next gift due. The claim that follows would not go out if the
    // pending state had survived the first answer.
    npc->RewardCooldownUpdate(npc->ObjectId, Now() - 1);
    player.RunFrames(1);
    npc->Interact(nullptr);
    EXPECT_EQ(Claims(), 2u);
}

TEST_F(NpcViewTest, AGiftThatDoesNotFitPostsStorageFullBeforeTheInteractionAndClaimsNothing) {
    std::vector<std::string> order;
    // Both handlers write to one list, so it records the order of the events as well as their
    // number. A payload without a storage record would show as -1.
    EventSubscription full = TestIsolation::Subscribe(TolvanEvent::OnStorageFull, [&](const EventPayload& payload) {
        const auto* storage = payload.As<std::shared_ptr<ObjDesc>>();
        order.push_back("full:" + std::to_string(storage != nullptr && *storage ? (*storage)->id : -1));
    });
    EventSubscription seen =
        TestIsolation::Subscribe(TolvanEvent::InteractWithNpc, [&](const EventPayload&) { order.push_back("npc"); });
    // The full-storage event carries the record of the storage building, so that record has to be
    // registered under the id the view looks up.
    auto barn = std::make_shared<ObjDesc>();
    barn->id = NpcView::StorageBuildingDescId;
    FrontEnd::Instance()->DesignDB().Register(barn);
    NpcView* npc = ReadyNpc();
    // The capacity drops after the gift has become ready, so the claim itself is what meets the
    // full storage.
    Game::Items().Capacity = 0;
    npc->Interact(nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"full:230061", "npc"}));
    EXPECT_EQ(Claims(), 0u);
    // The refused gift stays ready, so a later tap can claim it once there is room.
    EXPECT_TRUE(npc->IsRewardReady());
}

TEST_F(NpcViewTest, ATapWithoutGiftAndWithoutDialogPostsNothing) {
    int interactions = 0;
    EventSubscription seen =
        TestIsolation::Subscribe(TolvanEvent::InteractWithNpc, [&](const EventPayload&) { ++interactions; });
    // The gift is due in a minute and the plain record has -1 as its dialog id, so a tap finds
    // nothing to do.
    NpcView* npc = SpawnNpc(desc, 801, true, Now() + 60'000);
    player.RunFrames(1);
    npc->Interact(nullptr);
    EXPECT_EQ(interactions, 0);
    EXPECT_EQ(Claims(), 0u);
}

TEST_F(NpcViewTest, OwnershipRepeatedIsIgnoredAndAChangeLeavesAnAiOfTheNewRecruitmentState) {
    // The two recruitment states differ in walking speed, 1.5 before and 2.5 after, so the speed
    // shows which set of options the AI was built from.
    desc = Record<NpcDesc>(kNpcDescId + 1, NpcJson(R"("EnableRecruitedBehaviour": true,
        "RecruitedBehaviourData": {"npcControllerType": 0, "npcAiOptions": {"WalkSpeed": 2.5}})"));
    NpcView* npc = SpawnNpc(desc, 802, false, 0);
    ASSERT_NE(npc->CreatureBehaviour(), nullptr);
    EXPECT_FLOAT_EQ(npc->CreatureBehaviour()->AiOptions().WalkSpeed, 1.5f);

    // The NPC was spawned as not owned, so this repeats its state. It is logged and ignored.
    npc->OwnershipUpdate(npc->ObjectId, false);
    EXPECT_TRUE(log.AnyContains("NPC owned flag was updated but didn't change. Ignoring..."));
    EXPECT_FALSE(npc->Owned);

    npc->OwnershipUpdate(npc->ObjectId, true);
    EXPECT_TRUE(npc->Owned);
    ASSERT_NE(npc->CreatureBehaviour(), nullptr);
    EXPECT_FLOAT_EQ(npc->CreatureBehaviour()->AiOptions().WalkSpeed, 2.5f);
    // The old behaviour must be gone by the time the new one is there, or two would steer the same
    // NPC.
    EXPECT_EQ(npc->gameObject()->GetComponents<CreatureBehaviour>().size(), 1u);
}

TEST_F(NpcViewTest, AnAssignedBuildingReachesAnNpcOncePerMention) {
    // Id 9001 stands in the list twice and so calls the function twice for the one NPC. Id 9002
    // gives one call and 9003, which is not listed, gives none. The list is set before the spawn,
    // so the view sees it from the start.
    desc->assignedBuildingDescIds = {9001, 9002, 9001};
    Game::IsSceneSyncCompleted().Set();
    SpawnNpc(desc, 803, false, 0);
    player.RunFrames(1);
    int calls = 0;
    const struct {
        int32_t buildingDescId;
        int calls;
    } cases[] = {{9001, 2}, {9002, 1}, {9003, 0}};
    for (const auto& c : cases) {
        calls = 0;
        NpcView::InvokeForNpcWithAssignedBuilding(c.buildingDescId, [&](NpcHomeBehaviour&) { ++calls; });
        EXPECT_EQ(calls, c.calls) << c.buildingDescId;
    }
}

TEST(NpcMinigameBubbleTest, TheTextFollowsTheProgressAndTheLastOneComesJustBeforeTheEnd) {
    const std::vector<std::string> texts = {"bubble.a", "bubble.b", "bubble.c"};
    // With three texts and a target of 10, progress 0 gives the first text, 1 and 4 give the
    // second and 9 gives the last. In the final row, 0 of 1 is both the start and one short of the
    // target, and the last text wins.
    const struct {
        int progress, target;
        std::optional<std::string> key;
    } cases[] = {
        {0, 10, "bubble.a"}, {1, 10, "bubble.b"}, {4, 10, "bubble.b"},
        {9, 10, "bubble.c"},   // one short of the target: the last text
        {-1, 10, "bubble.c"},  // a progress below 0 counts back from the first text
        {0, 1, "bubble.c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NpcView::MinigameBubbleTextKey(texts, c.progress, c.target), c.key) << c.progress << "/" << c.target;
    // With an empty list there is no key to pick, so the result is an empty optional and the
    // caller can tell it from a real key.
    EXPECT_EQ(NpcView::MinigameBubbleTextKey({}, 3, 10), std::nullopt) << "no texts, no text";
}

TEST_F(NpcViewTest, AToolClipSoundsFromTheObjectWorkedOnWhileItLasts) {
    NpcView* npc = SpawnNpc(desc, 804, false, 0);
    engine::GameObject* tree = engine::GameObject::Create("Tree");
    auto* harvestable = tree->AddComponent<CountingHarvestable>();
    // The clip is played before the handler is looked up, as the case expects to find it on the
    // rig once the first clip has run.
    npc->PlayAnimationClip(std::make_shared<engine::AnimationClip>(), harvestable);
    engine::GameObject* rig = npc->NpcAnimator->gameObject();
    ASSERT_NE(rig->GetComponent<NpcToolEffectHandler>(), nullptr);
    EXPECT_TRUE(engine::Animator::FireAnimationEvent(rig, "ToolTriggerSound"));
    EXPECT_TRUE(engine::Animator::FireAnimationEvent(rig, "ToolHit"));
    // Both events are received, but together they make one sound, so a blow is not heard twice.
    EXPECT_EQ(harvestable->sounds, 1);

    // A clip without an object must also drop the tree of the clip before, or its events would go
    // on sounding from there.
    npc->PlayAnimationClip(std::make_shared<engine::AnimationClip>(), nullptr);
    EXPECT_EQ(rig->GetComponents<NpcToolEffectHandler>().size(), 1u) << "one handler, reused";
    EXPECT_TRUE(engine::Animator::FireAnimationEvent(rig, "ToolTriggerSound"));
    EXPECT_EQ(harvestable->sounds, 1) << "a clip on nothing makes no sound";

    // The tree is set as the target again and then destroyed, so the handler is left with an
    // object that no longer exists. The counter went with the tree, which is why only the event's
    // return value is checked after this.
    npc->PlayAnimationClip(std::make_shared<engine::AnimationClip>(), harvestable);
    engine::Object::DestroyImmediate(tree);
    EXPECT_TRUE(engine::Animator::FireAnimationEvent(rig, "ToolTriggerSound")) << "a felled tree is silent";
}

TEST_F(NpcViewTest, ATraderBecomesTappableAtItsStandAndIsSceneryOnAFriendsFarm) {
    engine::GameObject* figure = engine::GameObject::Create("Trader");
    engine::GameObject* body = engine::GameObject::Create("Body");
    body->transform()->SetParent(figure->transform(), false);
    // The collider is switched off and its object inactive, so Spawn has to find it among inactive
    // children as well and then enable it.
    body->SetActive(false);
    auto* collider = body->AddComponent<engine::BoxCollider>();
    collider->SetEnabled(false);
    auto* trader = figure->AddComponent<TraderNpc>();
    auto* stand = engine::GameObject::Create("Stand")->AddComponent<OrderboardVisualBehaviour>();
    trader->Spawn(stand);
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(trader->TraderStand(), stand);
    EXPECT_TRUE(trader->IsTapValid());
    // The scene changes after the trader was bound to its stand, so the tap check has to ask for
    // the farm's owner at the time of the tap and not remember it from Spawn.
    scene->mine = false;
    EXPECT_FALSE(trader->IsTapValid());
    engine::Object::DestroyImmediate(stand->gameObject());
    engine::Object::DestroyImmediate(figure);
}

}  // namespace
}  // namespace tolvan
