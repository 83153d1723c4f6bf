#pragma once

// Shared by the navigation tests: a component offering boxes as build sources (the stand-in
// for colliders and mesh renderers) and a fixture that builds small walled grounds.

#include <memory>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/Mesh.h"

namespace tolvan::engine::testing {

// Offers solid boxes in its object's space.
class BoxSourceProvider : public Component, public INavMeshSourceProvider {
public:
    struct Box {
        Vector3 center;
        Vector3 size;
        int area = NavMeshBuildSource::DefaultArea;
    };
    std::vector<Box> boxes;
    NavMeshCollectGeometry geometry = NavMeshCollectGeometry::RenderMeshes;

    NavMeshCollectGeometry navMeshGeometry() const override { return geometry; }

    void CollectNavMeshSources(std::vector<NavMeshBuildSource>& sources) const override {
        for (const Box& box : boxes) {
            NavMeshBuildSource source;
            source.shape = NavMeshBuildSourceShape::Box;
            source.size = box.size;
            source.area = box.area;
            source.transform = transform()->localToWorldMatrix() * Matrix4x4::Translate(box.center);
            sources.push_back(source);
        }
    }
};

// A box whose top lies at height `top`, spanning x0..x1 and z0..z1.
inline NavMeshBuildSource Slab(float x0, float x1, float z0, float z1, float top = 0.0f, float thickness = 1.0f,
                               int area = NavMeshBuildSource::DefaultArea) {
    NavMeshBuildSource source;
    source.shape = NavMeshBuildSourceShape::Box;
    source.size = Vector3(x1 - x0, thickness, z1 - z0);
    source.transform = Matrix4x4::Translate(Vector3((x0 + x1) * 0.5f, top - thickness * 0.5f, (z0 + z1) * 0.5f));
    source.area = area;
    return source;
}

// A flat square mesh of side `side` centred on the origin, front faces up.
inline std::shared_ptr<Mesh> GroundMesh(float side) {
    auto mesh = std::make_shared<Mesh>();
    const float h = side * 0.5f;
    mesh->SetVertices({{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->name = "Ground";
    return mesh;
}

class NavigationTest : public EngineTest {
protected:
    // A surface with explicit sources, built once its object becomes active.
    NavMeshSurface* MakeSurface(const std::vector<NavMeshBuildSource>& sources, const char* name = "Surface") {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        auto* surface = object->AddComponent<NavMeshSurface>();
        surface->collectObjects = CollectObjects::Children;
        surface->SetSources(sources);
        object->SetActive(true);
        return surface;
    }
    // 20 m x 20 m ground at height 0 with a wall from z = -5 to 5 across x = 0.
    NavMeshSurface* GroundWithWall() {
        return MakeSurface({Slab(-10, 10, -10, 10), Slab(-0.5f, 0.5f, -5, 5, 2.0f, 2.0f)}, "Walled");
    }
};

}  // namespace tolvan::engine::testing
