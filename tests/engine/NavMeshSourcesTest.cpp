// Scene geometry as navigation sources: a mesh filter's mesh builds a surface.

#include <gtest/gtest.h>

#include "NavigationTestSupport.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"

namespace tolvan::engine::testing {
namespace {

TEST_F(NavigationTest, AMeshFilterUnderASurfaceIsWalkableGround) {
    GameObject* farm = GameObject::Create("Farm");
    farm->SetActive(false);
    auto* surface = farm->AddComponent<NavMeshSurface>();
    surface->collectObjects = CollectObjects::Children;
    GameObject* ground = GameObject::Create("Ground", farm->transform());
    ground->transform()->SetLocalScale(Vector3(2, 1, 2));
    ground->AddComponent<MeshFilter>()->SetSharedMesh(MeshLibrary::Get("Plane"));
    ground->AddComponent<MeshRenderer>();
    farm->SetActive(true);

    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(8, 0.5f, -8), hit, 1.0f, NavMesh::AllAreas)) << "20 m plane, scaled";
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(14, 0, 0), hit, 1.0f, NavMesh::AllAreas));
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath(Vector3(-8, 0, -8), Vector3(8, 0, 8), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);

    surface->useGeometry = NavMeshCollectGeometry::PhysicsColliders;
    surface->BuildNavMesh();
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, 0, 0), hit, 1.0f, NavMesh::AllAreas))
        << "a surface of colliders does not take render meshes";
}

}  // namespace
}  // namespace tolvan::engine::testing
