// The own farmer's predicted walk on the farm of the app package: the request that goes out
// before the walk, server paths ignored for the own farmer and followed for others, a
// farmer standing off the mesh put back on it, the repeatable move request, and the escape
// from a claimed area.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "avatars/FarmersOnTheFarm.h"

#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "avatars/records/FarmerDesc.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscription.h"
#include "engine/navigation/NavMesh.h"
#include "engine/time/Player.h"
#include "protocol/FarmerSpawnModule.h"
#include "protocol/MovementRequestModule.h"
#include "protocol/RunPathActivityModule.h"
#include "support/ContentFarmLevel.h"
#include "support/LogCapture.h"
#include "support/RecordingModuleSender.h"
#include "world/navigation/ClientPathfinding.h"
#include "world/scene/LevelController.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {
namespace {

// Spawns farmers on a farm level, tells one to walk through its FarmerMovementBehaviour and checks
// what comes out: the requests the recording sender holds, the farmer's state and position, and
// the log. The fixture's helpers find the mesh's edge, list the requests sent so far and deliver a
// server path to a farmer. A test spawns first, then asks for a move or posts an event, and reads
// the immediate effects before it runs frames to finish the walk. The recorded requests add up
// over a whole test, so an unchanged count means that nothing more went out.
constexpr int64_t kMyId = testing::FarmersOnTheFarm::kMyId;
constexpr int64_t kOtherId = 2002;

engine::Vector3 ToVector(const protocol::Vector3fModule& p) { return {p.x, p.y, p.z}; }

// Sets both heights to zero before measuring, so the height of the mesh surface can't fail a
// check: (3, 5, 4) is 5 units from the origin here.
float GroundDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::Vector3::Distance({a.x, 0.0f, a.z}, {b.x, 0.0f, b.z});
}

class OwnFarmerWalkTest : public testing::FarmersOnTheFarm {
protected:
    // Where the farm's navigation surface ends along +x.
    static float MeshEdge() {
        engine::NavMeshHit hit;
        // Looks up to 40 units around x = 60, so the nearest mesh point is the edge as long as the
        // mesh ends between x = 20 and 60. A miss returns 0, which the callers' check for more
        // than 30 turns into a clear stop.
        if (!engine::NavMesh::SamplePosition(engine::Vector3(60.0f, 0.0f, 0.0f), hit, 40.0f,
                                             engine::NavMesh::AllAreas))
            return 0.0f;
        return hit.position.x;
    }

    std::vector<const protocol::MovementRequestModule*> Walks() const {
        // The list is built anew on each call, so a test asks again after each step instead of
        // keeping an older list.
        return sender.Sent<protocol::MovementRequestModule>();
    }

    static void SendRunPath(FarmerView& farmer, const std::vector<engine::Vector3>& corners) {
        std::vector<protocol::Vector3fModule> points;
        for (const engine::Vector3& c : corners) points.emplace_back(c.x, c.y, c.z);
        const protocol::RunPathActivityModule run(farmer.ObjectId, ClientPathfinding::ServerTimeNowInMs(), 3.0f, 1000,
                                                  protocol::PathModule(std::move(points)));
        // Goes through the dispatch by object id rather than straight to the movement, so the
        // decision whether this farmer follows a server path is part of what is tested.
        ObjView::Dispatch(run, farmer.ObjectId);
    }

};

TEST_F(OwnFarmerWalkTest, ATapSendsThePathFirstAndWalksItAtOnce) {
    FarmerView* me = Spawn(1, kMyId, engine::Vector3::zero);
    ASSERT_NE(me, nullptr);
    FarmerMovementBehaviour* movement = me->GetMovement();
    // No frame runs between this call and the RunUntil below, so the checks in between see what
    // the call alone has done.
    ASSERT_TRUE(movement->MoveFarmerTo(engine::Vector3(6.0f, 0.0f, 2.0f)));

    ASSERT_EQ(Walks().size(), 1u);
    const protocol::MovementRequestModule& request = *Walks().front();
    EXPECT_EQ(request.objId, 1);
    ASSERT_TRUE(request.path);
    ASSERT_NE(movement->CurrentWalkPath, nullptr);
    const auto& corners = movement->CurrentWalkPath->Waypoints();
    // Equal sizes are asserted first because the loop indexes both lists with one counter. Server
    // and client have to hold the same corners, or they would disagree about where the farmer is.
    ASSERT_EQ(request.path->points.size(), corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i)
        EXPECT_LT(engine::Vector3::Distance(ToVector(request.path->points[i]), corners[i]), 1e-4f) << "corner " << i;
    EXPECT_LT(GroundDistance(corners.front(), engine::Vector3::zero), 0.05f);
    EXPECT_LT(GroundDistance(corners.back(), engine::Vector3(6.0f, 0.0f, 2.0f)), 0.05f);
    EXPECT_TRUE(movement->IsWalking()) << "the walk does not wait for the server";
    EXPECT_EQ(me->State(), ActorState::Walking);
    // The straight way is the root of 36 + 4, about 6.3 units, so more than 1.5 seconds left rules
    // out a speed above roughly 4.2 units a second.
    EXPECT_GT(movement->WalkRemainingDurationInSecs(), 1.5f);

    // The limit of 300 makes a walk that does not end fail here instead of hanging the test.
    ASSERT_TRUE(player.RunUntil([&] { return !movement->IsWalking(); }, 300));
    EXPECT_LT(GroundDistance(me->Position(), engine::Vector3(6.0f, 0.0f, 2.0f)), 0.05f);
    EXPECT_EQ(movement->CurrentWalkPath, nullptr);
    EXPECT_EQ(Walks().size(), 1u) << "an arrival sends nothing";
}

TEST_F(OwnFarmerWalkTest, ServerPathsAreIgnoredForTheOwnFarmerAndFollowedForOthers) {
    FarmerView* me = Spawn(1, kMyId, engine::Vector3::zero);
    FarmerView* other = Spawn(2, kOtherId, engine::Vector3(0.0f, 0.0f, 10.0f));
    ASSERT_TRUE(me && other);
    ASSERT_TRUE(me->GetMovement()->MoveFarmerTo(engine::Vector3(4.0f, 0.0f, 0.0f)));
    // The server sends the own farmer to x = -8 while it predicts x = 4. The two ends are 12 units
    // apart, so the final position shows plainly which path won.
    SendRunPath(*me, {engine::Vector3::zero, engine::Vector3(-8.0f, 0.0f, 0.0f)});
    SendRunPath(*other, {engine::Vector3(0.0f, 0.0f, 10.0f), engine::Vector3(-6.0f, 0.0f, 10.0f)});
    player.RunFrames(200);
    EXPECT_LT(GroundDistance(me->Position(), engine::Vector3(4.0f, 0.0f, 0.0f)), 0.05f) << "the prediction holds";
    EXPECT_LT(GroundDistance(other->Position(), engine::Vector3(-6.0f, 0.0f, 10.0f)), 0.05f);
}

TEST_F(OwnFarmerWalkTest, RepeatedTargetsAndTheFarmersOwnSpotSendNothing) {
    FarmerView* me = Spawn(1, kMyId, engine::Vector3(1.0f, 0.0f, 1.0f));
    ASSERT_NE(me, nullptr);
    FarmerMovementBehaviour* movement = me->GetMovement();
    ASSERT_TRUE(movement->MoveFarmerTo(engine::Vector3(8.0f, 0.0f, 1.0f)));
    // Takes the end of the planned path, not the point asked for, so that the 0.2 offset below is
    // measured from the target the movement itself compares with.
    const engine::Vector3 target = movement->CurrentWalkPath->TargetPosition();
    const int64_t arrival = movement->WalkArrivalTimeInMs();
    player.RunFrames(5);
    // Within 0.25 units of the walk's target: the walk goes on unchanged.
    EXPECT_TRUE(movement->MoveFarmerTo(target + engine::Vector3(0.2f, 0.0f, 0.0f)));
    EXPECT_EQ(Walks().size(), 1u);
    // The request count alone would miss a walk replanned without telling the server; an arrival
    // time equal to the millisecond shows that the old walk was kept.
    EXPECT_EQ(movement->WalkArrivalTimeInMs(), arrival);
    ASSERT_TRUE(player.RunUntil([&] { return !movement->IsWalking(); }, 300));

    // Declared before the subscription that refers to it, so it is still alive when the
    // subscription is destroyed.
    int reachedEvents = 0;
    const EventSubscription reached = EventSubscription::Listen<TolvanEvent::PlayerReachedDestination>(
        Game::EventBus(), [&reachedEvents] { ++reachedEvents; });
    // Subscriptions take effect with the next outermost post.
    Game::EventBus().Post<TolvanEvent::OnPlayerSpawned>();
    bool called = false;
    // The point is about 0.14 units from the farmer, near enough to count as reached. The callback
    // and the event then come within the call itself, with no frame run and no request sent.
    EXPECT_TRUE(movement->MoveFarmerTo(me->Position() + engine::Vector3(0.1f, 0.0f, 0.1f), 1.0f, {},
                                       [&called] { called = true; }, 0.0f, true, 0.0625f));
    EXPECT_TRUE(called);
    EXPECT_EQ(reachedEvents, 1);
    EXPECT_EQ(Walks().size(), 1u);
    EXPECT_FALSE(movement->IsWalking());
}

TEST_F(OwnFarmerWalkTest, AStrandedFarmerIsPutOnTheMeshAndWalksFromThere) {
    const float edge = MeshEdge();
    // The walks below aim at x = 30, which has to lie on the mesh side of the edge.
    ASSERT_GT(edge, 30.0f);
    // Beyond the reach of a path query, within the reach of the reset.
    FarmerView* me = Spawn(1, kMyId, engine::Vector3(edge + 1.2f, 0.0f, 0.0f));
    ASSERT_NE(me, nullptr);
    FarmerMovementBehaviour* movement = me->GetMovement();
    ASSERT_TRUE(movement->MoveFarmerTo(engine::Vector3(30.0f, 0.0f, 0.0f)));
    // The two log lines show that the farmer itself was moved; a path query that merely snapped
    // its start to the mesh could pass the position check too.
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Farmer could be trapped at Pos: "));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Reset farmer position to "));
    ASSERT_EQ(Walks().size(), 1u);
    const engine::Vector3 first = ToVector(Walks().front()->path->points.front());
    EXPECT_LT(first.x, edge + 0.05f) << "the path starts where the farmer was put, not where it stood";
    EXPECT_TRUE(movement->IsWalking());
}

TEST_F(OwnFarmerWalkTest, AFarmerFarOffTheMeshStaysAndTheTapIsUnreachable) {
    const float edge = MeshEdge();
    ASSERT_GT(edge, 30.0f);
    // With the 1.2 units of the stranded farmer above, this brackets the reach of the reset: 1.2
    // past the edge is still brought back, 2.0 is not.
    FarmerView* me = Spawn(1, kMyId, engine::Vector3(edge + 2.0f, 0.0f, 0.0f));
    ASSERT_NE(me, nullptr);
    int actions = 0;
    LevelController* level = Game::LevelController().Get();
    const LocalEvent<>::Handler counted([&actions] { ++actions; });
    level->OnNewPlayerActionStarted.Subscribe(counted);
    EXPECT_FALSE(me->GetMovement()->MoveFarmerTo(engine::Vector3(30.0f, 0.0f, 0.0f)));
    // The handler writes to a local of this test, so it is taken off the level before that local
    // goes away.
    level->OnNewPlayerActionStarted.Unsubscribe(counted);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Resetting Position failed... found no nearby pos on the nav mesh"));
    EXPECT_TRUE(Walks().empty());
    EXPECT_EQ(actions, 1) << "an unreachable tap starts a new player action";
    EXPECT_NEAR(me->Position().x, edge + 2.0f, 1e-4f);
}

TEST_F(OwnFarmerWalkTest, EveryMoveRequestOffersItsRepeatEvenWhenTheFarmerMayNotMove) {
    FarmerView* me = Spawn(1, kMyId, engine::Vector3::zero);
    ASSERT_NE(me, nullptr);
    FarmerMovementBehaviour* movement = me->GetMovement();
    std::function<void()> held;
    int offered = 0;
    using Offer = decltype(movement->OnMovementRequestByMe)::Handler;
    // Only stores the repeat; running it is left to the test, once movement is allowed again. The
    // destination is empty because the target is a point on the ground, not an object.
    const Offer keep([&](std::function<void()> repeat, engine::Handle<ObjView> destination) {
        ++offered;
        EXPECT_FALSE(destination.Exists());
        held = std::move(repeat);
    });
    movement->OnMovementRequestByMe.Subscribe(keep);
    me->DisallowMovement();
    // The offer has to be made before the refusal, otherwise a request made while movement is
    // forbidden would be lost.
    EXPECT_FALSE(movement->MoveFarmerTo(engine::Vector3(5.0f, 0.0f, 0.0f)));
    // Unsubscribed before the repeat runs, so a repeat that offers itself again can't overwrite
    // the held function while it is executing.
    movement->OnMovementRequestByMe.Unsubscribe(keep);
    EXPECT_EQ(offered, 1);
    EXPECT_TRUE(Walks().empty());
    me->AllowMovement();
    ASSERT_TRUE(held);
    held();
    ASSERT_EQ(Walks().size(), 1u) << "the held request walks once the farmer may move";
    EXPECT_TRUE(movement->IsWalking());
}

TEST_F(OwnFarmerWalkTest, AFarmerInAClaimedAreaWalksOutAndMayMoveAgainOnArrival) {
    FarmerView* me = Spawn(1, kMyId, engine::Vector3(1.0f, 0.0f, 1.0f));
    FarmerView* outside = Spawn(2, kOtherId, engine::Vector3(20.0f, 0.0f, 20.0f));
    ASSERT_TRUE(me && outside);
    player.RunFrames(1);
    // The area is centred on the origin with radius 3. The own farmer at (1, 1) is about 1.4 away
    // and inside, the other at (20, 20) about 28 away and outside.
    Game::EventBus().Post<TolvanEvent::EveryoneEscapeFromArea>(
        EveryoneEscapeFromAreaEventData(glm::vec3(0.0f, 0.0f, 0.0f), 3.0f));
    EXPECT_TRUE(me->IsEscapingFromBlockedArea);
    // The farmer walks although it may not move: the flag holds back ordinary moves while the
    // escape walk is under way, and arrival lifts it.
    EXPECT_FALSE(me->CanMove);
    EXPECT_FALSE(outside->IsEscapingFromBlockedArea);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "OMG escape!! "));
    ASSERT_EQ(Walks().size(), 1u) << "the server learns where the own farmer goes";
    ASSERT_TRUE(player.RunUntil([&] { return !me->IsEscapingFromBlockedArea; }, 300));
    EXPECT_TRUE(me->CanMove);
    // The escape may end right on the rim, so a thousandth of a unit is left for rounding.
    EXPECT_GE(GroundDistance(me->Position(), engine::Vector3::zero), 3.0f - 1e-3f);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Successfully escaped to "));
}

}  // namespace
}  // namespace tolvan
