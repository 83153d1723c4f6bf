// Navigation queries over surfaces built from sources: paths, sampling, rays, areas and
// masks, the triangulation, several surfaces, and bad input.

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/NavigationTestSupport.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshModifier.h"
#include "support/LogCapture.h"

namespace tolvan::engine::testing {
namespace {

using tolvan::testing::LogCapture;

// Runs the static NavMesh queries against surfaces built from boxes and meshes and checks their
// answers, including those for broken input. A surface is built first, by MakeSurface or by
// activating a NavMeshSurface component, and the queries then read the mesh of all active surfaces
// together. Changes to sources, modifiers or surface settings are followed by another BuildNavMesh
// before they are queried. Answers come back twice, as a return value and in a path or hit object,
// and the tests hold the two against each other. This constant feeds the cases with bad numbers.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

TEST_F(NavigationTest, PathGoesAroundAWall) {
    GroundWithWall();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // Start, finish and at least one turn at the wall's end.
    ASSERT_GE(path.corners().size(), 3u);
    EXPECT_NEAR(path.corners().front().x, -5.0f, 0.01f);
    EXPECT_NEAR(path.corners().back().x, 5.0f, 0.01f);
    EXPECT_NEAR(path.corners().back().z, 0.0f, 0.01f);
    // The way round passes the wall's end (z = 5) kept off it by the agent radius.
    for (std::size_t i = 1; i + 1 < path.corners().size(); ++i) EXPECT_GT(std::abs(path.corners()[i].z), 5.0f);
    // The bound is the way over (0, 0, 5), two legs of about 7.07 each. The real path is longer,
    // as it also clears the wall's thickness and the agent radius.
    EXPECT_GT(path.Length(), 2.0f * std::sqrt(25.0f + 25.0f));
}

TEST_F(NavigationTest, PathToAnUnreachablePointIsPartial) {
    // Two grounds with a gap no agent crosses.
    MakeSurface({Slab(-10, -1, -5, 5), Slab(1, 10, -5, 5)});
    NavMeshPath path;
    // A partial path still returns true, because both end points were found on the mesh.
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    // Asserted first because back() on an empty vector is undefined.
    ASSERT_FALSE(path.corners().empty());
    // It ends at the near edge (eroded by the agent radius).
    EXPECT_NEAR(path.corners().back().x, -1.5f, 0.25f);
}

TEST_F(NavigationTest, SamplePositionFindsTheMeshWithinTheRadiusOnly) {
    MakeSurface({Slab(-10, 10, -10, 10)});
    struct Case {
        Vector3 point;
        float radius;
        bool hit;
    };
    // The first pair hovers 0.5 above the ground, within a radius of 1 but not of 0.2. The point
    // at x = 12 is about 2.5 from the walkable edge at 9.5, so 1 misses and 8 reaches it.
    for (const Case& c :
         {Case{{2, 0.5f, 2}, 1.0f, true}, Case{{2, 0.5f, 2}, 0.2f, false}, Case{{2, 5.0f, 2}, 8.0f, true},
          Case{{12, 0, 0}, 1.0f, false}, Case{{12, 0, 0}, 8.0f, true}, Case{{100, 0, 0}, 8.0f, false}}) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.point, hit, c.radius, NavMesh::AllAreas), c.hit)
            << c.point.x << "," << c.point.y << " r " << c.radius;
        // The hit object has to agree with the return value on a miss as well.
        EXPECT_EQ(hit.hit, c.hit);
        if (!c.hit) continue;
        EXPECT_LE(hit.distance, c.radius);
        EXPECT_NEAR(hit.distance, Vector3::Distance(hit.position, c.point), 1e-3f);
        EXPECT_NEAR(hit.position.y, 0.0f, 0.15f);
        // The mask holds the bit of the area that was hit, not the area's number.
        EXPECT_EQ(hit.mask, 1 << static_cast<int>(NavMeshArea::Walkable));
    }
    // A point on the mesh is found with radius 0.
    NavMeshHit on;
    // The mesh height may differ a little from 0, so a first query finds a point exactly on the
    // mesh, and the second can then use radius 0.
    ASSERT_TRUE(NavMesh::SamplePosition({1, 0, 1}, on, 1.0f, NavMesh::AllAreas));
    NavMeshHit again;
    EXPECT_TRUE(NavMesh::SamplePosition(on.position, again, 0.0f, NavMesh::AllAreas));
    EXPECT_EQ(again.distance, 0.0f);
}

TEST_F(NavigationTest, AreasOutsideTheMaskAreNotWalked) {
    // A strip across the middle belongs to the NPCs (area 3) through a modifier.
    NavMeshSurface* surface = MakeSurface({Slab(-10, -1, -5, 5), Slab(1, 10, -5, 5)});
    GameObject* strip = GameObject::Create("Strip", surface->transform());
    // Centred on x = 0 and 2 wide, the strip fills the gap from -1 to 1, with its top at y = 0
    // like the slabs.
    strip->AddComponent<BoxSourceProvider>()->boxes.push_back({{0, -0.5f, 0}, {2, 1, 10}});
    auto* modifier = strip->AddComponent<NavMeshModifier>();
    modifier->overrideArea = true;
    modifier->area = static_cast<int>(NavMeshArea::NpcsOnly);
    // The strip and its modifier were added after the first build, so the surface has to be built
    // again to take them in.
    surface->BuildNavMesh();

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    const int players = (1 << 0) | (1 << 5);  // Walkable and PlayersOnly
    // Without bit 3 the strip cannot be crossed and the path ends on the near side.
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, players, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);

    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, 1 << 3));
    EXPECT_EQ(hit.mask, 1 << 3);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, players));
    // True means the ray was stopped. The mesh goes on here, but the strip's area is not in the
    // mask.
    EXPECT_TRUE(NavMesh::Raycast({-5, 0, 0}, {5, 0, 0}, hit, players));

    const NavMeshTriangulation triangulation = NavMesh::CalculateTriangulation();
    bool npcs = false, walkable = false;
    // The triangulation gives one area number per triangle, 3 or 0, where a hit gives a bit mask.
    for (int area : triangulation.areas) {
        npcs = npcs || area == 3;
        walkable = walkable || area == 0;
    }
    EXPECT_TRUE(npcs && walkable);
}

TEST_F(NavigationTest, NotWalkableSourcesLeaveAHole) {
    NavMeshSurface* surface = MakeSurface({Slab(-10, 10, -10, 10)});
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.3f, NavMesh::AllAreas));
    // A flat piece over the ground, marked not walkable, covers the middle.
    surface->AddSource(Slab(-2, 2, -2, 2, 0.05f, 1.05f, static_cast<int>(NavMeshArea::NotWalkable)));
    // The ground below the new piece was walkable in the first build; building again is what takes
    // it out.
    surface->BuildNavMesh();
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.3f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({5, 0, 5}, hit, 0.3f, NavMesh::AllAreas));
}

TEST_F(NavigationTest, RaycastStopsAtTheWall) {
    GroundWithWall();
    NavMeshHit hit;
    // The ray returns true when something blocks it. From x = -5 to the wall's margin near x = -1
    // it covers about 4.
    ASSERT_TRUE(NavMesh::Raycast({-5, 0, 0}, {5, 0, 0}, hit, NavMesh::AllAreas));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.x, -1.0f, 0.25f);
    EXPECT_NEAR(hit.position.z, 0.0f, 0.01f);
    EXPECT_NEAR(hit.distance, 4.0f, 0.25f);
    // At z = 7 the line passes the wall's end at z = 5. A free ray returns false and reports its
    // end point as the position.
    EXPECT_FALSE(NavMesh::Raycast({-5, 0, 7}, {5, 0, 7}, hit, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    EXPECT_NEAR(hit.position.x, 5.0f, 0.01f);
}

TEST_F(NavigationTest, TriangulationCoversTheMeshFacingUp) {
    // The version is read before the surface exists, so that the build shows as an increase.
    const std::uint64_t before = NavMesh::meshVersion();
    MakeSurface({Slab(-10, 10, -10, 10)});
    EXPECT_GT(NavMesh::meshVersion(), before);
    const NavMeshTriangulation t = NavMesh::CalculateTriangulation();
    ASSERT_FALSE(t.indices.empty());
    ASSERT_EQ(t.indices.size() % 3, 0u);
    // There is one area for each triangle, that is for each three indices.
    ASSERT_EQ(t.areas.size(), t.indices.size() / 3);
    // The sum is expected near (20 - 2 * 0.5) squared = 361, with the agent radius of 0.5 taken
    // off each side.
    float area = 0.0f;
    for (std::size_t i = 0; i < t.indices.size(); i += 3) {
        // at() throws on a wrong index instead of reading past the vertices; a negative one turns
        // into a huge value and throws too.
        const Vector3& a = t.vertices.at(static_cast<std::size_t>(t.indices[i]));
        // The cross product points to the side the triangle faces, and its length is twice the
        // triangle's area.
        const Vector3 n = Vector3::Cross(t.vertices.at(static_cast<std::size_t>(t.indices[i + 1])) - a,
                                         t.vertices.at(static_cast<std::size_t>(t.indices[i + 2])) - a);
        EXPECT_GE(n.y, 0.0f);
        area += n.magnitude() * 0.5f;
    }
    // 20 x 20 less a rim of the agent radius.
    EXPECT_NEAR(area, 19.0f * 19.0f, 8.0f);
}

TEST_F(NavigationTest, SurfacesBuildAndGoIndependently) {
    GameObject* roomA = GameObject::Create("RoomA");
    GameObject* roomB = GameObject::Create("RoomB");
    roomB->transform()->SetPosition({100, 0, 0});
    for (GameObject* room : {roomA, roomB}) {
        // The room stays inactive while it is put together, because activating it builds the
        // surface, and by then the floor and the collect setting have to be in place.
        room->SetActive(false);
        GameObject* floor = GameObject::Create("Floor", room->transform());
        floor->AddComponent<BoxSourceProvider>()->boxes.push_back({{0, -0.5f, 0}, {10, 1, 10}});
        // With Children, room A's bounds end near x = 5. Had it taken in room B's floor as well,
        // they would reach about 105.
        room->AddComponent<NavMeshSurface>()->collectObjects = CollectObjects::Children;
        room->SetActive(true);
    }
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({100, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_EQ(NavMeshSurface::activeSurfaces().size(), 2u);
    // Each room collected only its own floor.
    EXPECT_LT(roomA->GetComponent<NavMeshSurface>()->navMeshBounds().max().x, 10.0f);

    // Deactivating a room takes its mesh out of the queries and leaves the other room's mesh
    // working.
    roomA->SetActive(false);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({100, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath({98, 0, 0}, {102, 0, 2}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);

    // RemoveData drops the mesh while the room itself stays active.
    roomB->GetComponent<NavMeshSurface>()->RemoveData();
    EXPECT_FALSE(NavMesh::SamplePosition({100, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    // Activating the room again brings its mesh back without an explicit build.
    roomA->SetActive(true);
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    Object::DestroyImmediate(roomA);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
}

TEST_F(NavigationTest, ProvidersAreTakenByGeometryLayerAndModifier) {
    struct Floor {
        float x;
        NavMeshCollectGeometry geometry;
        int layer;
        bool ignoredByParent;
        bool built;
    };
    // The first floor meets all the conditions and each of the others breaks one: geometry kind,
    // layer, or a parent that is ignored. They stand 20 apart and are 10 wide, so a query at one
    // cannot hit its neighbour.
    const Floor floors[] = {{0, NavMeshCollectGeometry::RenderMeshes, 0, false, true},
                            {20, NavMeshCollectGeometry::PhysicsColliders, 0, false, false},
                            {40, NavMeshCollectGeometry::RenderMeshes, 3, false, false},
                            {60, NavMeshCollectGeometry::RenderMeshes, 0, true, false}};
    for (const Floor& f : floors) {
        GameObject* parent = GameObject::Create("Parent");
        // The modifier sits on the parent, and the floor below it has to inherit the exclusion.
        if (f.ignoredByParent) parent->AddComponent<NavMeshModifier>()->ignoreFromBuild = true;
        GameObject* floor = GameObject::Create("Floor", parent->transform());
        floor->SetLayer(f.layer);
        auto* provider = floor->AddComponent<BoxSourceProvider>();
        provider->geometry = f.geometry;
        provider->boxes.push_back({{f.x, -0.5f, 0}, {10, 1, 10}});
    }
    GameObject* object = GameObject::Create("Everything");
    object->SetActive(false);
    auto* surface = object->AddComponent<NavMeshSurface>();
    // All layers but 3.
    surface->layerMask = ~(1 << 3);
    object->SetActive(true);
    for (const Floor& f : floors) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition({f.x, 0, 0}, hit, 0.5f, NavMesh::AllAreas), f.built) << f.x;
    }
    // The new build replaces the old one: the collider floor at x = 20 appears and the render
    // floor at x = 0 goes.
    surface->useGeometry = NavMeshCollectGeometry::PhysicsColliders;
    surface->BuildNavMesh();
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({20, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
}

TEST_F(NavigationTest, AVolumeSurfaceBuildsOnlyInsideItsBox) {
    GameObject* floor = GameObject::Create("Floor");
    // The floor reaches 20 each way and the volume 5. The points tested outside still lie on the
    // floor, so it is the volume that rules them out.
    floor->AddComponent<BoxSourceProvider>()->boxes.push_back({{0, -0.5f, 0}, {40, 1, 40}});
    GameObject* object = GameObject::Create("Volume");
    object->SetActive(false);
    auto* surface = object->AddComponent<NavMeshSurface>();
    surface->collectObjects = CollectObjects::Volume;
    surface->center = Vector3(0, 0, 0);
    surface->size = Vector3(10, 4, 10);
    object->SetActive(true);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({3, 0, 3}, hit, 0.3f, NavMesh::AllAreas));
    // 5.4 lies past the volume but inside the tile the volume starts.
    for (const Vector3& outside : {Vector3(5.4f, 0, 0), Vector3(0, 0, 5.4f), Vector3(0, 0, -6), Vector3(8, 0, 8)})
        EXPECT_FALSE(NavMesh::SamplePosition(outside, hit, 0.3f, NavMesh::AllAreas)) << outside.x << "," << outside.z;
}

TEST_F(NavigationTest, APathToAnotherSurfaceIsPartial) {
    MakeSurface({Slab(-5, 5, -5, 5)}, "A");
    MakeSurface({Slab(95, 105, -5, 5)}, "B");
    NavMeshPath path;
    // The end point is found on surface B, so the query is accepted, but no link leads there. The
    // path stops at A's edge, 5 less the radius of 0.5.
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, 0}, {100, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    EXPECT_NEAR(path.corners().back().x, 4.5f, 0.25f);
}

TEST_F(NavigationTest, BadQueriesGiveEmptyAnswersAndAnError) {
    MakeSurface({Slab(-10, 10, -10, 10)});
    struct Case {
        Vector3 start;
        Vector3 end;
        const char* why;
    };
    for (const Case& c :
         {Case{{NaN, 0, 0}, {1, 0, 1}, "NaN start"}, Case{{0, 0, 0}, {1, NaN, 1}, "NaN end"},
          Case{{50, 0, 50}, {1, 0, 1}, "start off the surface"}, Case{{0, 0, 0}, {50, 0, 50}, "end off the surface"},
          Case{{0, 30, 0}, {1, 0, 1}, "start far above"}}) {
        // Made anew for each case, so that the count below belongs to that case alone.
        LogCapture log;
        NavMeshPath path;
        EXPECT_FALSE(NavMesh::CalculatePath(c.start, c.end, NavMesh::AllAreas, path)) << c.why;
        // An end point that cannot be used makes the path invalid and empty, unlike an unreachable
        // one, which gives a partial path.
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid) << c.why;
        EXPECT_TRUE(path.corners().empty()) << c.why;
        EXPECT_EQ(log.Messages(LogType::Error).size(), 1u) << c.why;
    }
    LogCapture log;
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({NaN, 0, 0}, hit, 1.0f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, NaN, NavMesh::AllAreas));
    // A ray with a bad end counts as blocked, so a caller does not take the way for free. That
    // hit.hit is false sets it apart from a real wall.
    EXPECT_TRUE(NavMesh::Raycast({0, 0, 0}, {NaN, 0, 0}, hit, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    // 3e38 is a finite float, but its square overflows, so the ray is refused like the NaN one.
    EXPECT_TRUE(NavMesh::Raycast({0, 0, 0}, {3e38f, 0, 0}, hit, NavMesh::AllAreas));
    // Two samples and two rays, one error for each.
    EXPECT_EQ(log.Messages(LogType::Error).size(), 4u);
    // An endless search radius searches as far as a search goes.
    EXPECT_TRUE(NavMesh::SamplePosition({0, 500, 0}, hit, std::numeric_limits<float>::infinity(), NavMesh::AllAreas));
    // A huge radius is accepted but does not reach a point this far out. That is an ordinary miss,
    // so the error count stays at 4.
    EXPECT_FALSE(NavMesh::SamplePosition({1e5f, 0, 0}, hit, std::numeric_limits<float>::max(), NavMesh::AllAreas));
    EXPECT_EQ(log.Messages(LogType::Error).size(), 4u);
}

TEST_F(NavigationTest, QueriesWithoutAnySurfaceAnswerEmpty) {
    LogCapture log;
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, NavMesh::AllAreas, path));
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 8.0f, NavMesh::AllAreas));
    // With nothing built the triangulation is an empty object, which callers can walk through
    // without a special case.
    EXPECT_TRUE(NavMesh::CalculateTriangulation().vertices.empty());
}

TEST_F(NavigationTest, UnusableSourcesAreSkippedWithAnError) {
    auto empty = std::make_shared<Mesh>();
    empty->name = "Empty";
    auto withNaN = GroundMesh(4.0f);
    withNaN->SetVertices({{0, 0, 0}, {0, 0, 1}, {NaN, 0, 1}, {1, 0, 0}});
    NavMeshBuildSource emptySource, nanSource, ground, nanBox = Slab(-1, 1, -1, 1);
    emptySource.sourceObject = empty;
    nanSource.sourceObject = withNaN;
    nanBox.size.y = NaN;
    ground.sourceObject = GroundMesh(20.0f);
    // Copied after the mesh is set, so the matrix is the one thing wrong with it.
    NavMeshBuildSource nanMatrix = ground;
    nanMatrix.transform[3][0] = NaN;
    NavMeshBuildSource noMesh;
    NavMeshBuildSource huge = Slab(-1, 1, -1, 1);
    // Finite, but far too large to build from.
    huge.size = Vector3(1e30f, 1, 1e30f);

    LogCapture log;
    NavMeshSurface* surface = MakeSurface({emptySource, nanSource, nanBox, nanMatrix, noMesh, huge, ground});
    // Six of the seven sources are unusable and log one error each. The good one, last in the
    // list, is still built.
    EXPECT_EQ(log.Messages(LogType::Error).size(), 6u);
    EXPECT_TRUE(log.Contains(LogType::Error, "'Empty'"));
    EXPECT_TRUE(surface->hasData());
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {5, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);

    // Nothing usable at all: no data, no crash.
    log.Clear();
    // Asked through the surface's own hasData, since the first surface is still there and would
    // answer the global queries.
    NavMeshSurface* nothing = MakeSurface({emptySource, nanSource}, "Nothing");
    EXPECT_FALSE(nothing->hasData());
    EXPECT_EQ(log.Messages(LogType::Error).size(), 2u);
}

TEST_F(NavigationTest, ComponentsAreRegisteredWithTheirFields) {
    for (const char* name :
         {"Engine.NavMeshSurface", "Engine.NavMeshObstacle", "Engine.NavMeshAgent", "Engine.NavMeshModifier"}) {
        const TypeInfo* type = TypeRegistry::Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(type->isComponent()) << name;
        EXPECT_FALSE(type->fields().empty()) << name;
    }
    GameObject* object = GameObject::Create("Agent");
    // Adding by name returns a base pointer, hence the cast.
    auto* agent = static_cast<NavMeshAgent*>(object->AddComponent("Engine.NavMeshAgent"));
    ASSERT_NE(agent, nullptr);
    ReadContext context;
    // Fields are matched by name, and the whole number 1 has to be accepted for the float
    // baseOffset.
    agent->GetType().ReadFields(agent, nlohmann::json{{"speed", 7.5}, {"areaMask", 33}, {"baseOffset", 1}}, context);
    EXPECT_EQ(agent->speed, 7.5f);
    // 33 is 1 + 32, the bits of areas 0 and 5.
    EXPECT_EQ(agent->areaMask, 33);
    EXPECT_EQ(agent->baseOffset, 1.0f);
}

}  // namespace
}  // namespace tolvan::engine::testing
