// Carving obstacles and agents, stepped frame by frame on the manual clock.

#include <cmath>
#include <limits>

#include "engine/NavigationTestSupport.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "support/LogCapture.h"

namespace tolvan::engine::testing {
namespace {

using tolvan::testing::LogCapture;

// Steps carving obstacles and agents over freshly built surfaces and checks the result through the
// static NavMesh queries. Obstacles and destinations take effect in a frame step, so the usual
// order is to build a surface, place a component, step, then query. Cuts change the mesh that
// queries and agents share, which is why an obstacle can lengthen a path or make a walking agent
// plan again. The helpers place the components and turn a path into one number.
class NavMeshAgentTest : public NavigationTest {
protected:
    // The size is the full extent, not the half: a size of 6 along z covers -3 to 3. Nothing is
    // cut until the next step.
    NavMeshObstacle* BoxObstacle(const Vector3& at, const Vector3& size) {
        GameObject* object = GameObject::Create("Obstacle");
        object->transform()->SetPosition(at);
        auto* obstacle = object->AddComponent<NavMeshObstacle>();
        obstacle->shape = NavMeshObstacleShape::Box;
        obstacle->size = size;
        obstacle->carving = true;
        return obstacle;
    }
    // The position is set before the component is added, because the agent is on or off the mesh
    // as soon as it exists, without a step in between.
    NavMeshAgent* Agent(const Vector3& at) {
        GameObject* object = GameObject::Create("Walker");
        object->transform()->SetPosition(at);
        return object->AddComponent<NavMeshAgent>();
    }
    // A path that is not complete gives -1, so a partial path cannot pass for a short one and
    // fails the checks for a minimum length.
    static float PathLength(const Vector3& from, const Vector3& to) {
        NavMeshPath path;
        NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path);
        return path.status() == NavMeshPathStatus::PathComplete ? path.Length() : -1.0f;
    }
};

TEST_F(NavMeshAgentTest, CarvingChangesThePathInTheNextStep) {
    MakeSurface({Slab(-10, 10, -10, 10)});
    EXPECT_NEAR(PathLength({-5, 0, 0}, {5, 0, 0}), 10.0f, 0.01f);

    // The box covers z from -3 to 3 across the straight line. The way round by its corner is about
    // 5 + 2 + 5 = 12 before the agent's margin, hence the check for more than 11.
    NavMeshObstacle* obstacle = BoxObstacle({0, 0, 0}, {2, 2, 6});
    const std::uint64_t before = NavMesh::meshVersion();
    EXPECT_NEAR(PathLength({-5, 0, 0}, {5, 0, 0}), 10.0f, 0.01f) << "carving waits for the frame step";
    Step();
    EXPECT_TRUE(obstacle->isCarved());
    EXPECT_GT(NavMesh::meshVersion(), before);
    const float around = PathLength({-5, 0, 0}, {5, 0, 0});
    EXPECT_GT(around, 11.0f);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, NavMesh::AllAreas));

    // Once disabled and stepped, the obstacle gives back the ground and the straight 10 m path
    // returns.
    obstacle->SetEnabled(false);
    Step();
    EXPECT_FALSE(obstacle->isCarved());
    EXPECT_NEAR(PathLength({-5, 0, 0}, {5, 0, 0}), 10.0f, 0.01f);
}

TEST_F(NavMeshAgentTest, AStationaryOnlyObstacleCarvesOnceItStopsMoving) {
    MakeSurface({Slab(-10, 10, -10, 10)});
    NavMeshObstacle* obstacle = BoxObstacle({0, 0, 0}, {1, 2, 1});
    // This delay matters while carveOnlyStationary is on, which the test relies on until it turns
    // it off near the end.
    obstacle->carvingTimeToStationary = 0.5f;
    Step();
    ASSERT_TRUE(obstacle->isCarved()) << "a new obstacle counts as still";
    // Each move of 1 m lifts the cut and starts the wait again, so no frame of this loop is
    // carved.
    for (int i = 1; i <= 3; ++i) {
        obstacle->transform()->SetPosition({float(i), 0, 0});
        Step(0.1);
        EXPECT_FALSE(obstacle->isCarved()) << "moving, frame " << i;
    }
    // Four frames of 0.1 s stay below the 0.5 s limit.
    player->RunFrames(4, 0.1);
    EXPECT_FALSE(obstacle->isCarved()) << "still for 0.4 s only";
    // Six still frames make 0.6 s, clear of the limit, where summed steps of 0.1 could round to
    // either side.
    player->RunFrames(2, 0.1);
    EXPECT_TRUE(obstacle->isCarved());
    NavMeshHit hit;
    // The new cut lies at the last position, x = 3, and the ground at the first one is free again.
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 0}, hit, 0.3f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.3f, NavMesh::AllAreas));

    // Without the stationary rule the cut follows every move beyond the threshold.
    obstacle->carveOnlyStationary = false;
    obstacle->transform()->SetPosition({-3, 0, 0});
    Step();
    EXPECT_TRUE(obstacle->isCarved());
    // A single step both cuts the new place and frees the old one.
    EXPECT_FALSE(NavMesh::SamplePosition({-3, 0, 0}, hit, 0.3f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({3, 0, 0}, hit, 0.3f, NavMesh::AllAreas));
}

TEST_F(NavMeshAgentTest, ATurnedBoxCarvesAlongItsTurnedAxis) {
    MakeSurface({Slab(-10, 10, -10, 10)});
    // Long along its own x, turned 45 degrees about +Y: its x now points to (1, 0, -1).
    NavMeshObstacle* obstacle = BoxObstacle({0, 0, 0}, {10, 2, 0.5f});
    obstacle->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    Step();
    NavMeshHit hit;
    // The point lies on the turned axis about 2.83 from the centre, within the half length of 5.
    // Had the turn been ignored, it would be 2 off the box and still walkable.
    EXPECT_FALSE(NavMesh::SamplePosition({2, 0, -2}, hit, 0.3f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({-2, 0, 2}, hit, 0.3f, NavMesh::AllAreas));
    // These two lie on the other diagonal, square to the wall, and would be cut if the box were
    // turned the wrong way.
    EXPECT_TRUE(NavMesh::SamplePosition({2, 0, 2}, hit, 0.3f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({-2, 0, -2}, hit, 0.3f, NavMesh::AllAreas));
}

// Detour's cache cuts at most 8 tiles per obstacle (10.67 m tiles here); a wall longer than
// that must still be cut along its whole length, turned or not.
TEST_F(NavMeshAgentTest, AThirtyMetreWallIsCarvedWhole) {
    // The ground reaches 40 m each way, which leaves room to walk round ends at 15 m for every yaw
    // tested.
    MakeSurface({Slab(-40, 40, -40, 40)});
    for (float yaw : {0.0f, 45.0f, 90.0f, 30.0f}) {
        NavMeshObstacle* wall = BoxObstacle({0, 0, 0}, {30, 2, 0.5f});
        wall->transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
        Step();
        ASSERT_TRUE(wall->isCarved()) << yaw;
        // The wall's length and thickness directions in the world, so the same distances can be
        // checked at every yaw.
        const Vector3 along = Quaternion::Euler(0, yaw, 0) * Vector3(1, 0, 0);
        const Vector3 across = Quaternion::Euler(0, yaw, 0) * Vector3(0, 0, 1);
        NavMeshHit hit;
        // The outermost samples lie 0.5 m inside the ends. The small search radius keeps a query
        // from reaching walkable ground beside the thin cut.
        for (float t : {-14.5f, -10.0f, -5.0f, 0.0f, 5.0f, 10.0f, 14.5f})
            EXPECT_FALSE(NavMesh::SamplePosition(along * t, hit, 0.2f, NavMesh::AllAreas)) << yaw << " at " << t;
        for (float t : {-14.0f, 0.0f, 14.0f})
            EXPECT_TRUE(NavMesh::SamplePosition(along * t + across * 2.0f, hit, 0.2f, NavMesh::AllAreas))
                << yaw << " beside " << t;
        // Every way across goes round an end: at least twice the half length.
        for (float t : {-10.0f, 0.0f, 10.0f}) {
            // Runs from 3 m on one side to 3 m on the other. A gap left between pieces of the cut
            // would give a path of about 6 m.
            const float length = PathLength(along * t - across * 3.0f, along * t + across * 3.0f);
            // Crossing at t = 10 leaves 5 m to the nearer end, there and back 10 m; at t = 0 it is
            // 30 m.
            EXPECT_GT(length, 2.0f * (15.0f - std::abs(t))) << yaw << " crossing at " << t;
        }
        // The wall has to go before the next yaw, or its cut would still block the paths measured
        // there.
        GameObject::DestroyImmediate(wall->gameObject());
        Step();
        EXPECT_NEAR(PathLength(-across * 3.0f, across * 3.0f), 6.0f, 0.05f) << yaw << ": the cut is lifted whole";
    }
}

TEST_F(NavMeshAgentTest, AWideCylinderIsCarvedWhole) {
    MakeSurface({Slab(-40, 40, -40, 40)});
    GameObject* object = GameObject::Create("Pond");
    auto* pond = object->AddComponent<NavMeshObstacle>();
    pond->shape = NavMeshObstacleShape::Capsule;
    pond->radius = 14.0f;
    pond->height = 2.0f;
    pond->carving = true;
    Step();
    NavMeshHit hit;
    // (-9, 0, 9) is about 12.7 from the centre, inside the radius of 14.
    for (const Vector3& inside : {Vector3(0, 0, 0), Vector3(13, 0, 0), Vector3(0, 0, -13), Vector3(-9, 0, 9)})
        EXPECT_FALSE(NavMesh::SamplePosition(inside, hit, 0.2f, NavMesh::AllAreas)) << inside.x << "," << inside.z;
    EXPECT_TRUE(NavMesh::SamplePosition({17, 0, 0}, hit, 0.2f, NavMesh::AllAreas));
    // About 17 from the centre, so outside the circle, yet inside the 28 m square around it. A cut
    // made as a box would fail here.
    EXPECT_TRUE(NavMesh::SamplePosition({12, 0, 12}, hit, 0.2f, NavMesh::AllAreas));
}

// A point inside a cut lies outside the query extents of every polygon left: the path goes
// as near as it can and says it did not arrive.
TEST_F(NavMeshAgentTest, APathIntoACarvedObstacleIsPartial) {
    MakeSurface({Slab(-10, 10, -10, 10)});
    // The box reaches 3 m from the centre, which is why the partial path has to end more than 3 m
    // away.
    BoxObstacle({0, 0, 0}, {6, 2, 6});
    Step();
    NavMeshPath path;
    // The call returns true for a partial path as well; the status tells the two apart.
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {0, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    EXPECT_GT(Vector3::Distance(path.corners().back(), Vector3(0, 0, 0)), 3.0f);
    // Within the extents of the cut's edge the end is found, and the path is complete.
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {-3.3f, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavMeshAgentTest, AnUnusableObstacleShapeCarvesNothing) {
    MakeSurface({Slab(-10, 10, -10, 10)});
    // A zero side, a NaN side, and sides that are finite but far too large.
    for (const Vector3& size :
         {Vector3(0, 1, 1), Vector3(std::numeric_limits<float>::quiet_NaN(), 1, 1), Vector3(1e30f, 1, 1e30f)}) {
        NavMeshObstacle* obstacle = BoxObstacle({0, 0, 0}, size);
        LogCapture log;
        const std::uint64_t before = NavMesh::meshVersion();
        // Two frames run but one error is expected, so an unusable shape is reported once and not
        // per frame. The unchanged mesh version shows that it triggers no rebuild either.
        player->RunFrames(2);
        EXPECT_FALSE(obstacle->isCarved()) << size.x;
        EXPECT_EQ(NavMesh::meshVersion(), before) << size.x;
        EXPECT_EQ(log.Messages(LogType::Error).size(), 1u) << size.x;
        // Removed so that the next size is tested, and its errors counted, alone.
        Object::DestroyImmediate(obstacle->gameObject());
    }
}

TEST_F(NavMeshAgentTest, ASurfaceBuiltLaterIsCarvedByExistingObstacles) {
    NavMeshObstacle* obstacle = BoxObstacle({0, 0, 0}, {2, 2, 2});
    Step();
    // An obstacle counts as carved even while there is no surface to cut.
    EXPECT_TRUE(obstacle->isCarved());
    MakeSurface({Slab(-10, 10, -10, 10)});
    NavMeshHit hit;
    // No step runs between the build and this query, so the build itself has to apply the cuts
    // that already exist.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
}

TEST_F(NavMeshAgentTest, AgentFollowsTheCornersAndArrives) {
    GroundWithWall();
    NavMeshAgent* agent = Agent({-5, 0, 0});
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    // SetDestination only files the request. Until the next step works out the path, the remaining
    // distance is infinite, which keeps it from reading as arrived.
    EXPECT_TRUE(agent->pathPending());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_TRUE(std::isinf(agent->remainingDistance()));

    Step(1.0 / 30.0);
    EXPECT_FALSE(agent->pathPending());
    ASSERT_TRUE(agent->hasPath());
    // Copied, because the agent gives up its path on arrival and the corners are compared after
    // that.
    const std::vector<Vector3> corners = agent->path().corners();
    ASSERT_GE(corners.size(), 3u);
    // Corner 0 is where the agent starts, so corner 1 is the first to steer for.
    EXPECT_EQ(agent->steeringTarget(), corners[1]);

    std::vector<Vector3> targets{agent->steeringTarget()};
    float remaining = agent->remainingDistance();
    float topSpeed = 0.0f;
    const bool arrived = player->RunUntil(
        [&] {
            if (!agent->hasPath()) return true;
            // Targets are added only when they change, which leaves the list of corners in the
            // order they were steered for.
            if (agent->steeringTarget() != targets.back()) targets.push_back(agent->steeringTarget());
            // The distance left may not grow from frame to frame, apart from rounding.
            EXPECT_LE(agent->remainingDistance(), remaining + 1e-4f);
            remaining = agent->remainingDistance();
            topSpeed = std::max(topSpeed, agent->velocity().magnitude());
            return false;
        },
        2000);
    ASSERT_TRUE(arrived);
    // Every corner was steered for, in order, and the walk ends on the last one.
    EXPECT_EQ(targets, std::vector<Vector3>(corners.begin() + 1, corners.end()));
    // Compared exactly: the agent has to land on the last corner, not merely near it.
    EXPECT_EQ(agent->nextPosition(), corners.back());
    EXPECT_EQ(agent->transform()->position(), corners.back());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_NEAR(topSpeed, agent->speed, 1e-3f);
    // Turned towards its last leg.
    EXPECT_GT(
        Vector3::Dot(agent->transform()->forward(), Vector3(corners.back() - corners[corners.size() - 2]).normalized()),
        0.5f);
}

TEST_F(NavMeshAgentTest, StoppingDistanceBaseOffsetAndStopping) {
    MakeSurface({Slab(-10, 10, -10, 10)});
    NavMeshAgent* agent = Agent({-5, 1, 0});
    agent->baseOffset = 1.0f;
    agent->stoppingDistance = 2.0f;
    agent->autoBraking = false;
    // Warp takes a point on the ground, and the transform ends up baseOffset above it, here at a
    // height of about 1.
    ASSERT_TRUE(agent->Warp({-5, 0, 0}));
    EXPECT_NEAR(agent->transform()->position().y, agent->nextPosition().y + 1.0f, 1e-5f);
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    player->RunFrames(3, 0.1);
    // Stopping holds the position and zeroes the velocity but keeps the path, so the walk goes on
    // later without a new destination.
    agent->SetIsStopped(true);
    const Vector3 held = agent->nextPosition();
    player->RunFrames(3, 0.1);
    EXPECT_EQ(agent->nextPosition(), held);
    EXPECT_EQ(agent->velocity(), Vector3::zero);
    EXPECT_TRUE(agent->hasPath());
    agent->SetIsStopped(false);
    player->RunFrames(100, 0.1);
    // The agent stops 2 m short of x = 5, at x = 3, even with autoBraking off.
    EXPECT_NEAR(agent->remainingDistance(), 2.0f, 1e-3f);
    EXPECT_NEAR(agent->nextPosition().x, 3.0f, 1e-3f);
    EXPECT_NEAR(agent->transform()->position().y, agent->nextPosition().y + 1.0f, 1e-5f);
}

TEST_F(NavMeshAgentTest, AgentRepathsWhenTheMeshChanges) {
    MakeSurface({Slab(-10, 10, -10, 10)});
    NavMeshAgent* agent = Agent({-5, 0, 0});
    // Slow enough for the agent to be still well short of the obstacle when it appears.
    agent->speed = 0.5f;
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    Step();
    ASSERT_EQ(agent->path().corners().size(), 2u);
    BoxObstacle({0, 0, 0}, {2, 2, 6});
    // One step carves the box and plans the path again; the destination is not set a second time.
    Step();
    EXPECT_GT(agent->path().corners().size(), 2u);
    EXPECT_GT(agent->remainingDistance(), 10.0f);
}

TEST_F(NavMeshAgentTest, AgentRefusesBadDestinationsAndWorksWithoutAPath) {
    MakeSurface({Slab(-10, 10, -10, 10)});
    NavMeshAgent* agent = Agent({0, 0, 0});
    LogCapture log;
    // A NaN destination is refused at once with an error and leaves nothing pending.
    EXPECT_FALSE(agent->SetDestination({std::numeric_limits<float>::quiet_NaN(), 0, 0}));
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
    Step();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    // Without a path the agent steers for where it stands.
    EXPECT_EQ(agent->steeringTarget(), agent->nextPosition());

    // Off every surface: no path, an error, the agent stays.
    ASSERT_TRUE(agent->SetDestination({60, 0, 60}));
    Step();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathInvalid);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 2u);

    NavMeshAgent* lost = Agent({50, 0, 50});
    EXPECT_FALSE(lost->isOnNavMesh());
    // An agent off the mesh refuses even a good destination. Warping it to a point on a surface
    // puts it back.
    EXPECT_FALSE(lost->SetDestination({0, 0, 0}));
    EXPECT_FALSE(lost->Warp({70, 0, 70}));
    EXPECT_TRUE(lost->Warp({1, 0, 1}));
    EXPECT_TRUE(lost->isOnNavMesh());
}

}  // namespace
}  // namespace tolvan::engine::testing
