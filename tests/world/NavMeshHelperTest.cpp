// The navigation-mesh helper on a small fixture surface: ground (area 0) from -10 to 10 and a
// jump pad (area 2) from 20 to 24, stepped on the manual clock.

#include "world/navigation/NavMeshHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/Game.h"
#include "engine/NavigationTestSupport.h"
#include "engine/navigation/NavMeshAgent.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

using engine::LogType;
using engine::Vector3;
using tolvan::testing::LogCapture;

// Drives NavMeshHelper through its hull queries, random points, spiral search, paths and agent
// moves, on a surface small enough to work out the answers by hand. The fixture bakes the surface,
// marks the scene as loaded and only then builds the helper, so most tests start with a ready mesh
// and get their answers within the call. Area numbers serve both as indices into the per-area data
// and, shifted as 1 << area, as bits of a search mask. The move tests advance time themselves and
// count the callbacks that the move controller makes.
constexpr int kGround = 0;
constexpr int kJump = 2;

class NavMeshHelperTest : public engine::testing::NavigationTest {
protected:
    // The order matters: the surface has to exist before the scene counts as loaded, and the flag
    // is set before the helper is built, so that its mesh is ready as soon as the constructor
    // returns.
    void SetUp() override {
        NavigationTest::SetUp();
        MakeSurface(
            {engine::testing::Slab(-10, 10, -10, 10, 0, 1, kGround), engine::testing::Slab(20, 24, 0, 4, 0, 1, kJump)});
        Game::IsSceneLoaded().Set();
        helper = std::make_unique<NavMeshHelper>();
    }
    // Undoes SetUp backwards: the helper goes first, while the loaded flag and the surface it
    // works with are still there.
    void TearDown() override {
        helper.reset();
        Game::IsSceneLoaded().Unset();
        NavigationTest::TearDown();
    }
    // Turns the callback into a return value. It needs a ready mesh, because the callback writes
    // to a local of this call. The optional tells an empty answer from no answer: both return an
    // empty vector, but only the second fails the expectation.
    std::vector<Vector3> Points(int amount, const Vector3& center, float min, float max, int mask = -1,
                                NavMeshHelper::PointPredicate filter = {}) {
        std::optional<std::vector<Vector3>> result;
        helper->FindRandomPointsOnNavMesh([&](const std::vector<Vector3>& points) { result = points; }, amount, center,
                                          min, max, mask, std::nullopt, std::move(filter));
        EXPECT_TRUE(result) << "the mesh is ready, so the answer comes within the call";
        return result.value_or(std::vector<Vector3>{});
    }
    // The object is placed before the agent is added, so the agent starts out from that position.
    engine::NavMeshAgent* Agent(const Vector3& at) {
        engine::GameObject* object = engine::GameObject::Create("Walker");
        object->transform()->SetPosition(at);
        return object->AddComponent<engine::NavMeshAgent>();
    }

    std::unique_ptr<NavMeshHelper> helper;
};

TEST_F(NavMeshHelperTest, EachAreaHasItsTrianglesAndHull) {
    ASSERT_TRUE(helper->navMeshReady.IsTrue());
    ASSERT_TRUE(helper->CurrentTriangulations);
    EXPECT_FALSE((*helper->CurrentTriangulations)[kGround].indices.empty());
    EXPECT_FALSE((*helper->CurrentTriangulations)[kJump].indices.empty());
    // Area 1 lies between the two used numbers and has no ground; it can still be indexed and is
    // simply empty.
    EXPECT_TRUE((*helper->CurrentTriangulations)[1].indices.empty());
    // One stored area for each triangle, and three indices for each triangle.
    EXPECT_EQ(helper->triangleAreas[kGround].size() * 3, (*helper->CurrentTriangulations)[kGround].indices.size());

    EXPECT_TRUE(helper->IsPointInConvexHull({0, 0}, kGround));
    EXPECT_FALSE(helper->IsPointInConvexHull({22, 2}, kGround));
    EXPECT_TRUE(helper->IsPointInConvexHull({22, 2}, kJump));
    EXPECT_TRUE(helper->IsPointInConvexHull({0, 0}, 1)) << "an area without ground bounds nothing";

    Vector3 closest;
    // Hull queries take (x, z) pairs. The point (0, 30) lies beyond the ground's edge at z = 10,
    // and the half unit of tolerance leaves room for the mesh ending a little inside the slab.
    ASSERT_TRUE(helper->TryFindClosestPointToNavMeshFromExterior({0, 30}, kGround, closest));
    EXPECT_NEAR(closest.z, 10.0f, 0.5f);
    EXPECT_NEAR(closest.x, 0.0f, 0.5f);
    EXPECT_TRUE(helper->TryFindClosestPointToNavMeshFromExterior({3, 3}, 1, closest));
    // The second coordinate of the query comes back as z, with y at 0.
    EXPECT_EQ(closest, Vector3(3, 0, 3)) << "an empty hull gives the point back";
}

TEST_F(NavMeshHelperTest, HullQueriesBeforeTheFirstRegenerationAnswerFalse) {
    // Unset before the second helper is built, so this one starts without a mesh although the
    // surface exists.
    Game::IsSceneLoaded().Unset();
    NavMeshHelper waiting;
    EXPECT_FALSE(waiting.navMeshReady.IsTrue());
    EXPECT_FALSE(waiting.IsPointInConvexHull({0, 0}, kGround));
    Vector3 result(1, 1, 1);
    EXPECT_FALSE(waiting.TryFindClosestPointToNavMeshFromExterior({0, 0}, kGround, result));
    // The output is overwritten on failure too; it starts at (1, 1, 1) so that this shows.
    EXPECT_EQ(result, Vector3::zero);

    bool answered = false;
    waiting.FindRandomPointsOnNavMesh([&](const std::vector<Vector3>&) { answered = true; }, 1, {}, 0, 3, -1);
    EXPECT_FALSE(answered) << "requests wait for the mesh";
    // Setting the flag builds the mesh and answers the waiting request before Set returns.
    Game::IsSceneLoaded().Set();
    EXPECT_TRUE(answered);
}

TEST_F(NavMeshHelperTest, RandomPointsLieInTheRing) {
    const std::vector<Vector3> points = Points(20, {0, 0, 0}, 2.0f, 4.0f);
    ASSERT_EQ(points.size(), 20u);
    for (const Vector3& p : points) {
        // The ring's centre is the origin, so a point's length is its distance from the centre;
        // the small margin absorbs float rounding.
        EXPECT_GE(p.magnitude(), 2.0f - 1e-3f);
        EXPECT_LE(p.magnitude(), 4.0f + 1e-3f);
    }
}

TEST_F(NavMeshHelperTest, RingBeyondEveryVertexFallsBackToTheNearestTriangleOnTheInnerCircle) {
    LogCapture log;
    // The ground's corners are about 14.1 from the centre and the pad's farthest one about 24.3,
    // so no vertex comes near a ring that starts at 30. The points returned keep to the asked
    // distance, and so lie off the mesh.
    const std::vector<Vector3> points = Points(5, {0, 0, 0}, 30.0f, 31.0f, 1 << kGround);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Found no nav mesh triangle on layer 0"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Using closest triangle."));
    ASSERT_EQ(points.size(), 5u);
    for (const Vector3& p : points) EXPECT_NEAR(p.magnitude(), 30.0f, 1e-3f);
}

TEST_F(NavMeshHelperTest, FilterRejectingEverythingStopsAtTheRetryLimit) {
    LogCapture log;
    // Without the limit a filter that accepts nothing would keep the search going for ever;
    // running into it gives the points found so far, here none.
    EXPECT_TRUE(Points(2, {0, 0, 0}, 0, 5, -1, [](const Vector3&) { return false; }).empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "FindRandomPointOnNavMesh(): Max retries reached! Found 0 of 2 points."));

    bool found = true;
    // Both start with values that a failure must replace, so a callback that never ran would be
    // noticed.
    Vector3 point(1, 1, 1);
    helper->FindRandomPointOnNavMesh(
        [&](bool ok, const Vector3& p) {
            found = ok;
            point = p;
        },
        {0, 0, 0}, 0, 5, -1, std::nullopt, [](const Vector3&) { return false; });
    EXPECT_FALSE(found);
    EXPECT_EQ(point, Vector3::zero);
    EXPECT_TRUE(log.Contains(LogType::Warning, "No point on NavMesh found."));
}

TEST_F(NavMeshHelperTest, FallbackAreasFillUpToTheAskedAmount) {
    // Only the jump pad passes the filter: the ground yields none, the pad the rest.
    auto onPad = [](const Vector3& p) { return p.x > 15.0f; };
    // A ring from 0 to 40 takes in both areas, and the ground ends at x = 10, so the filter's
    // bound of 15 divides them cleanly.
    const std::vector<Vector3> points = Points(3, {0, 0, 0}, 0, 40, -1, onPad);
    ASSERT_EQ(points.size(), 3u);
    for (const Vector3& p : points) EXPECT_GT(p.x, 15.0f);
}

// The fall-back areas were searched whatever the mask said, so a walker kept to the ground
// was sent onto the jump pad.
TEST_F(NavMeshHelperTest, FallbackAreasHonourTheMask) {
    auto onPad = [](const Vector3& p) { return p.x > 15.0f; };
    // The mask 1 << 0 allows the ground alone and the filter refuses all of it, so the right
    // answer is no points.
    EXPECT_TRUE(Points(3, {0, 0, 0}, 0, 40, 1 << kGround, onPad).empty());
}

TEST_F(NavMeshHelperTest, InvalidatedTriangulationIsRebuiltByTheNextRequest) {
    helper->InvalidateCalculatedNavMesh();
    EXPECT_FALSE(helper->CurrentTriangulations);
    EXPECT_TRUE(helper->ConvexHulls) << "hulls stay until the next regeneration";
    // The request has to rebuild the triangulation within the call, since Points expects its
    // answer there.
    EXPECT_EQ(Points(1, {0, 0, 0}, 0, 3).size(), 1u);
    EXPECT_TRUE(helper->CurrentTriangulations);
}

TEST_F(NavMeshHelperTest, SpiralFindsTheClosestSpotOnTheMesh) {
    Vector3 closest;
    ASSERT_TRUE(NavMeshHelper::TryFindClosestReachablePointFrom({1, 0, 1}, 0, -1, closest));
    EXPECT_EQ(closest, Vector3(1, 0, 1)) << "the centre itself on the first try";

    // Off the ground's edge: the first spiral cell back on the mesh.
    ASSERT_TRUE(NavMeshHelper::TryFindClosestReachablePointFrom({11.0f, 0, 0}, 0, 1 << kGround, closest));
    // The walkable edge lies an agent radius inside the slab; ring 3 reaches x = 8.9 first at
    // its cell (-3, 3), before (-3, 2) .. (-3, -3).
    EXPECT_NEAR(closest.x, 8.9f, 1e-4f);
    // The cells are 0.7 apart: three of them take x from 11 to 11 - 2.1 = 8.9 and z from 0 to 2.1.
    EXPECT_NEAR(closest.z, 2.1f, 1e-4f);

    // The centre is on the mesh but closer than the minimum distance of 1, so the search has to
    // pass over it.
    ASSERT_TRUE(NavMeshHelper::TryFindClosestReachablePointFrom({0, 0, 0}, 1.0f, -1, closest));
    EXPECT_GE(closest.magnitude(), 1.0f);

    LogCapture log;
    // Far from both slabs the spiral runs out of tries; the closest spot from the search before
    // must not be left in the output.
    EXPECT_FALSE(NavMeshHelper::TryFindClosestReachablePointFrom({100, 0, 100}, 0, -1, closest));
    EXPECT_EQ(closest, Vector3::zero);
    EXPECT_TRUE(log.Contains(LogType::Error, "Reached max tries!"));
}

TEST_F(NavMeshHelperTest, PathsLengthsAndReachability) {
    engine::NavMeshPath path;
    ASSERT_TRUE(NavMeshHelper::GetPath(path, {-5, 0, 0}, {5, 0, 0}, -1));
    EXPECT_NEAR(NavMeshHelper::GetPathLength(path), 10.0f, 0.05f);
    // A path without corners has length 0 rather than being an error.
    EXPECT_EQ(NavMeshHelper::GetPathLength(engine::NavMeshPath{}), 0.0f);
    EXPECT_TRUE(NavMeshHelper::IsTargetReachable({-5, 0, 0}, {5, 0, 5}, -1));
    EXPECT_FALSE(NavMeshHelper::IsTargetReachable({0, 0, 0}, {22, 0, 2}, -1)) << "the pad is another island";
}

// Counts each callback of a move separately, so a test can also check that the other two stayed
// silent.
struct MoveLog {
    int reached = 0;
    int stuck = 0;
    int timedOut = 0;
};

TEST_F(NavMeshHelperTest, AgentArrives) {
    engine::NavMeshAgent* agent = Agent({-5, 0, 0});
    Step();
    MoveLog moves;
    auto controller = NavMeshHelper::MoveAgentTo(
        *agent, {-2, 0, 0}, false, {}, *agent, [&](NavMeshAgentMoveToController&) { ++moves.reached; },
        [&](NavMeshAgentMoveToController&) { ++moves.stuck; },
        [&](NavMeshAgentMoveToController&) { ++moves.timedOut; });
    // The bound on the steps ends the test with a failed count if the agent never arrives.
    for (int i = 0; i < 50 && moves.reached == 0; ++i) Step();
    EXPECT_EQ(moves.reached, 1);
    EXPECT_EQ(moves.stuck, 0);
    EXPECT_EQ(moves.timedOut, 0);
    EXPECT_NEAR(agent->transform()->position().x, -2.0f, 0.1f);
    // Arrival also ends the controller's own routine, so nothing keeps running after the callback.
    EXPECT_FALSE(controller->runningEnumerator.IsRunning());
}

TEST_F(NavMeshHelperTest, ArrivalWithATargetRotationTurnsFirst) {
    engine::NavMeshAgent* agent = Agent({-5, 0, 0});
    Step();
    const engine::Quaternion facing = engine::Quaternion::Euler(0, 180, 0);
    // Below zero means not yet happened; the loop uses it to note only the first moment of each.
    float reachedAt = -1.0f;
    float arrivedAt = -1.0f;
    NavMeshHelper::MoveAgentTo(*agent, {-4, 0, 0}, true, facing, *agent,
                               [&](NavMeshAgentMoveToController&) { reachedAt = engine::Time::time(); }, {}, {});
    for (int i = 0; i < 100 && reachedAt < 0.0f; ++i) {
        if (arrivedAt < 0.0f && NavMeshHelper::DestinationReached(*agent)) arrivedAt = engine::Time::time();
        // Frames of 0.02 s are fine enough to measure a turn that lasts about 0.15 s.
        player->RunFrames(1, 0.02);
    }
    ASSERT_GE(reachedAt, 0.0f);
    EXPECT_LT(engine::Quaternion::Angle(agent->transform()->rotation(), facing), 1.0f);
    // Reaching the place and reporting it are two moments, with the turn between them; the 0.03 s
    // allows for the two times being taken at frame steps.
    EXPECT_GE(reachedAt - arrivedAt, 0.15f - 0.03f);
}

// A stopped agent: stuck after 1 s, timed out after its expected arrival, and after the 30 s
// fail-safe put on its target and reported as arrived.
TEST_F(NavMeshHelperTest, StoppedAgentIsStuckThenTimesOutThenTheFailSafeEndsTheMove) {
    engine::NavMeshAgent* agent = Agent({-5, 0, 0});
    Step();
    agent->SetIsStopped(true);
    MoveLog moves;
    LogCapture log;
    NavMeshHelper::MoveAgentTo(
        *agent, {5, 0, 0}, false, {}, *agent, [&](NavMeshAgentMoveToController&) { ++moves.reached; },
        [&](NavMeshAgentMoveToController&) { ++moves.stuck; },
        [&](NavMeshAgentMoveToController&) { ++moves.timedOut; });
    for (int i = 0; i < 12; ++i) Step();
    // Being stuck is only reported, and the move goes on: the time-out and the fail-safe below
    // come from the same call.
    EXPECT_GT(moves.stuck, 0);
    EXPECT_EQ(moves.timedOut, 0);
    // Expected after max(2 s, 2 x 10 m / 3.5 m/s).
    for (int i = 0; i < 50; ++i) Step();
    // 2 x 10 / 3.5 is about 5.7 s, more than the 2 s minimum, so the time-out belongs to this
    // longer stretch and not to the first 12 steps.
    EXPECT_GT(moves.timedOut, 0);
    EXPECT_EQ(moves.reached, 0);
    for (int i = 0; i < 300 && moves.reached == 0; ++i) Step();
    EXPECT_EQ(moves.reached, 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "NavMeshAgent failsafe triggered for: Walker"));
    // The agent is still stopped, so only being put there can have brought it to x = 5.
    EXPECT_NEAR(agent->nextPosition().x, 5.0f, 0.1f);
}

TEST_F(NavMeshHelperTest, KilledMoveCallsNothingMore) {
    engine::NavMeshAgent* agent = Agent({-5, 0, 0});
    Step();
    agent->SetIsStopped(true);
    int calls = 0;
    NavMeshHelper::MoveAgentTo(*agent, {5, 0, 0}, false, {}, *agent, {},
                               [&](NavMeshAgentMoveToController& c) {
                                   // Kill is called from inside the controller's own callback, so
                                   // the controller has to cope with being ended while it is
                                   // reporting. The count must then stay at 1 for all the
                                   // remaining steps.
                                   ++calls;
                                   c.Kill();
                               },
                               {});
    for (int i = 0; i < 50; ++i) Step();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tolvan
