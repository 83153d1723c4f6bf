// Scene geometry as navigation sources: a mesh filter's mesh or a box collider builds a surface.

#include <gtest/gtest.h>

#include "NavigationTestSupport.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"

namespace tolvan::engine::testing {
namespace {

TEST_F(NavigationTest, AMeshFilterUnderASurfaceIsWalkableGround) {
    GameObject* farm = GameObject::Create("Farm");
    // Kept inactive until the mesh and the settings are in place, because activation is what
    // builds the surface; there is no explicit build before the first queries.
    farm->SetActive(false);
    auto* surface = farm->AddComponent<NavMeshSurface>();
    surface->collectObjects = CollectObjects::Children;
    GameObject* ground = GameObject::Create("Ground", farm->transform());
    ground->transform()->SetLocalScale(Vector3(2, 1, 2));
    ground->AddComponent<MeshFilter>()->SetSharedMesh(MeshLibrary::Get("Plane"));
    ground->AddComponent<MeshRenderer>();
    farm->SetActive(true);

    NavMeshHit hit;
    // The scaled plane reaches from -10 to 10 on x and z, so (8, -8) lies over it and half a metre
    // up is within the 1 m search. x = 14 is 4 m past the edge, beyond that reach.
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(8, 0.5f, -8), hit, 1.0f, NavMesh::AllAreas)) << "20 m plane, scaled";
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(14, 0, 0), hit, 1.0f, NavMesh::AllAreas));
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath(Vector3(-8, 0, -8), Vector3(8, 0, 8), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);

    surface->useGeometry = NavMeshCollectGeometry::PhysicsColliders;
    // The rebuild has to replace the earlier ground: the origin was walkable before, and now even
    // that finds nothing.
    surface->BuildNavMesh();
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, 0, 0), hit, 1.0f, NavMesh::AllAreas))
        << "a surface of colliders does not take render meshes";
}

TEST_F(NavigationTest, ABoxColliderIsGroundForASurfaceOfColliders) {
    GameObject* yard = GameObject::Create("Yard");
    yard->SetActive(false);
    auto* surface = yard->AddComponent<NavMeshSurface>();
    surface->collectObjects = CollectObjects::Children;
    surface->useGeometry = NavMeshCollectGeometry::PhysicsColliders;
    GameObject* slab = GameObject::Create("Slab", yard->transform());
    // A box 1 m high centred at -0.5 has its top at 0. Its 12 m sides reach 6 m each way, so (4,
    // 4) is on it and x = 9 is 3 m off.
    slab->transform()->SetPosition(Vector3(0, -0.5f, 0));
    slab->AddComponent<BoxCollider>()->SetSize(Vector3(12, 1, 12));
    yard->SetActive(true);

    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(4, 0, 4), hit, 1.0f, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.3f) << "the top of the box";
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(9, 0, 0), hit, 1.0f, NavMesh::AllAreas));
}

}  // namespace
}  // namespace tolvan::engine::testing
