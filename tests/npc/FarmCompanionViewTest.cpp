// The farm companion: paths far enough away are run, nearer ones walked; a tapped companion
// waits for the farmer; a daily reward is claimed once until the server's answer, and not
// at all while the storage has no room for it.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/ClientTypes.h"
#include "core/Game.h"
#include "engine/NavigationTestSupport.h"
#include "engine/scene/GameObject.h"
#include "npc/companions/FarmCompanionView.h"
#include "npc/companions/LocalCompanionAiBehaviour.h"
#include "npc/records/CompanionDesc.h"
#include "production/Storage.h"
#include "protocol/CompanionClaimRewardRequestModule.h"
#include "protocol/FarmCompanionSpawnModule.h"
#include "support/RecordingModuleSender.h"
#include "support/TestIsolation.h"
#include "world/frontend/FrontEnd.h"
#include "world/navigation/ClientPathfinding.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {
namespace {

// Puts a farm companion on a navigation ground and follows two flows: a movement request from the
// view to its AI, and a reward claim from the view to the sender. A new path waits in the AI as
// pending until DoAction takes it up as an action. A claim needs room in the global item storage
// and no earlier claim still open. SetUp registers, spawns and places the view before a case runs,
// and TearDown restores the globals it touched.
class FarmCompanionViewTest : public engine::testing::NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        RegisterClientTypes();
        FrontEnd::RegisterObjectViewHandlers();
        ModuleSender::Install(&sender);
        GroundWithWall();
        Step();
        Game::IsSceneSyncCompleted().Set();
        desc = std::make_shared<CompanionDesc>();
        desc->id = 70002;
        desc->runDistanceThreshold = 2.0f;
        desc->actorStats = {1.5f, 4.0f};
        desc->dropEntries.push_back(DropTableEntry{});
        // The reward can be up to two items. The capacity of 10 set below leaves room for it, and
        // the full-storage case lowers that to 1.
        desc->dropEntries.back().maxAmount = 2;
        view = engine::GameObject::Create("Dog")->AddComponent<FarmCompanionView>();
        view->ObjDesc = desc;
        ObjViewRegistry::Instance().RegisterView(kObjId, view);
        protocol::FarmCompanionSpawnModule spawn;
        spawn.objId = kObjId;
        spawn.descId = desc->id;
        view->OnSpawn(spawn);
        view->SetPosition({-5, 0, -8});
        // The whole item storage is copied before its capacity is changed, so TearDown can put it
        // back as it was.
        savedStorage = Game::Items();
        Game::Items().Capacity = 10;
    }
    void TearDown() override {
        Game::Items() = savedStorage;
        Game::IsSceneSyncCompleted().Unset();
        // The views go, and a frame runs, while the sender is still installed, so nothing they do
        // on the way out reaches an uninstalled sender.
        ObjViewRegistry::Instance().DestroyAllViews();
        Step();
        ModuleSender::Uninstall(&sender);
        NavigationTest::TearDown();
    }
    // The path is one straight line along x from where the companion stands, so its length is
    // exactly the distance: 2.0 from x = -5 ends at x = -3.
    std::shared_ptr<ClientPathfinding> PathTo(float distance) const {
        const engine::Vector3 from = view->Position();
        return ClientPathfinding::Create({from, from + engine::Vector3(distance, 0, 0)}, 1.0f, 0.0f);
    }

    static constexpr int32_t kObjId = 77;
    testing::RecordingModuleSender sender;
    std::shared_ptr<CompanionDesc> desc;
    FarmCompanionView* view = nullptr;
    Storage savedStorage;
};

TEST_F(FarmCompanionViewTest, APathAtTheThresholdOrBeyondIsRunAndANearerOneWalked) {
    const struct {
        float distance;
        CompanionState state;
    } cases[] = {{1.9f, CompanionState::WALKING}, {2.0f, CompanionState::RUNNING}, {6.0f, CompanionState::RUNNING}};
    LocalCompanionAiBehaviour* ai = view->AiBehaviour();
    ASSERT_NE(ai, nullptr);
    for (const auto& c : cases) {
        // The state is chosen as soon as the path is handed over, without DoAction. At 2.0 the
        // distance equals the threshold and already counts as running; 1.9 is walked.
        ai->SetPendingPath(PathTo(c.distance));
        EXPECT_EQ(ai->GetState(), c.state) << c.distance;
    }
}

TEST_F(FarmCompanionViewTest, AWalkUnderWayIsReplacedByTheNextPath) {
    LocalCompanionAiBehaviour* ai = view->AiBehaviour();
    ai->SetPendingPath(PathTo(1.0f));
    // DoAction turns the pending path into the current action; without it there would be no walk
    // under way to replace.
    ai->DoAction();
    const auto first = ai->CurrentAction();
    ASSERT_NE(first, nullptr);
    // Handing over a new path ends the running walk at once, while the new path itself stays
    // pending until the next DoAction.
    ai->SetPendingPath(PathTo(1.5f));
    EXPECT_TRUE(first->IsDoneOrCancelled());
    EXPECT_TRUE(ai->HasPendingPath());
}

TEST_F(FarmCompanionViewTest, AFollowOnTheMeshHandsTheAiAPathAndATappedCompanionWaits) {
    EXPECT_TRUE(view->MoveToDestination({-3, 0, -8}));
    EXPECT_TRUE(view->AiBehaviour()->HasPendingPath());
    // The first path is used up here, so a pending path at the end could only come from the move
    // made after the tap.
    view->AiBehaviour()->DoAction();
    ASSERT_FALSE(view->AiBehaviour()->HasPendingPath());

    view->OnTap();
    EXPECT_TRUE(view->IsMovementBlocked());
    // Reported as done, so the follow makes no fallback attempts, and nothing moves.
    EXPECT_TRUE(view->MoveToDestination({5, 0, 8}));
    EXPECT_FALSE(view->AiBehaviour()->HasPendingPath());
}

TEST_F(FarmCompanionViewTest, AClaimIsSentOnceUntilTheCooldownArrives) {
    int collected = 0;
    // The counter is declared before the subscription, which therefore ends first and cannot call
    // back into a dead variable.
    EventSubscription seen = testing::TestIsolation::Subscribe(
        TolvanEvent::DailyCompanionRewardCollected, [&](const EventPayload&) { ++collected; });
    view->ClaimReward();
    // The first claim is still open, so this one sends no request and posts no event; both counts
    // stay at 1.
    view->ClaimReward();
    ASSERT_EQ(sender.Sent<protocol::CompanionClaimRewardRequestModule>().size(), 1u);
    EXPECT_EQ(sender.Sent<protocol::CompanionClaimRewardRequestModule>()[0]->descId, 70002);
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(view->IsClaimPending());

    // The cooldown is the server's answer and closes the open claim, after which a further claim
    // is sent as the second request.
    view->RewardCooldownUpdate(kObjId, 1'000'000);
    EXPECT_FALSE(view->IsClaimPending());
    view->ClaimReward();
    EXPECT_EQ(sender.Sent<protocol::CompanionClaimRewardRequestModule>().size(), 2u);
}

TEST_F(FarmCompanionViewTest, AFullStorageStopsTheClaim) {
    int full = 0;
    EventSubscription seen =
        testing::TestIsolation::Subscribe(TolvanEvent::OnStorageFull, [&](const EventPayload&) { ++full; });
    // One place cannot take a reward of up to two items, so the claim stops before sending and
    // posts the full-storage event instead. It also leaves no claim open, so the companion is not
    // stuck waiting for an answer that will not come.
    Game::Items().Capacity = 1;
    view->ClaimReward();
    EXPECT_TRUE(sender.Sent<protocol::CompanionClaimRewardRequestModule>().empty());
    EXPECT_EQ(full, 1);
    EXPECT_FALSE(view->IsClaimPending());
}

}  // namespace
}  // namespace tolvan
