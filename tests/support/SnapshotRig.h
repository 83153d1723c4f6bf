/*
 * Builds the scene objects that icon snapshots need: camera rigs, and objects carrying a mesh for
 * them to picture. InstallSnapshotRigs makes one rig per mode and hands the four to UiUtils, while
 * a model is put together by passing a RectangleMesh or SphereMesh to AddMeshChild. Objects come
 * from GameObject::Create and leave as plain pointers or handles; nothing here destroys them.
 */
#pragma once

// Icon snapshot fixtures: a rig template (an orthographic camera ten units in front of the
// object root, looking at it) and model templates made of meshes. Templates are inactive
// objects, as the visual database keeps them, so they never show in a render themselves.

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "ui/kernel/SnapshotSetup.h"
#include "engine/camera/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "ui/kernel/UiUtils.h"

namespace tolvan::testing {

inline engine::GameObject* MakeSnapshotRigTemplate(const char* name) {
    engine::GameObject* root = engine::GameObject::Create(name);
    // The root goes inactive before anything is attached, and the camera object is parented before
    // its Camera is added, so the camera starts out under an inactive root.
    root->SetActive(false);
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->transform()->SetParent(root->transform(), false);
    cameraObject->transform()->SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Black with zero alpha, so the background colour adds no opacity behind the icon.
    camera->backgroundColor = engine::Color(0, 0, 0, 0);
    engine::GameObject* objectRoot = engine::GameObject::Create("ObjectRoot");
    objectRoot->transform()->SetParent(root->transform(), false);
    auto* setup = root->AddComponent<SnapshotSetup>();
    setup->SnapshotCamera = engine::Handle<engine::Camera>(camera);
    setup->SnapshotObjectRoot = engine::Handle<engine::Transform>(objectRoot->transform());
    return root;
}

// Rigs for every mode, registered with UiUtils.
inline void InstallSnapshotRigs() {
    // Comes before the rigs are made, because each of them adds a SnapshotSetup component.
    SnapshotSetup::RegisterType();
    IconSnapshotSetups setups;
    setups.CharacterHeadSetup = engine::Handle<engine::GameObject>(MakeSnapshotRigTemplate("CharacterHeadSetup"));
    setups.WholeObjectSetup = engine::Handle<engine::GameObject>(MakeSnapshotRigTemplate("WholeObjectSetup"));
    setups.BuildingSetup = engine::Handle<engine::GameObject>(MakeSnapshotRigTemplate("BuildingSetup"));
    setups.CompanionSetup = engine::Handle<engine::GameObject>(MakeSnapshotRigTemplate("CompanionSetup"));
    UiUtils::SetSnapshotSetups(setups);
}

// A null parent leaves the object without one, which is how a model's own root can be made. The
// object is not deactivated here, unlike a rig root. Each call makes its own material, so
// recolouring one object leaves the others alone.
inline engine::GameObject* AddMeshChild(engine::GameObject* parent, const char* name,
                                        std::shared_ptr<engine::Mesh> mesh) {
    engine::GameObject* object = engine::GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent->transform(), false);
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>();
    material->SetColor(engine::Color(0.8f, 0.6f, 0.4f, 1.0f));
    renderer->SetSharedMaterial(material);
    return object;
}

// An axis-aligned rectangle in the z = 0 plane.
inline std::shared_ptr<engine::Mesh> RectangleMesh(float minX, float minY, float maxX, float maxY) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{minX, minY, 0}, {maxX, minY, 0}, {maxX, maxY, 0}, {minX, maxY, 0}});
    // The two triangles share the diagonal from corner 0 (minX, minY) to corner 2 (maxX, maxY).
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}

// A UV sphere of radius r with about `triangles` triangles.
inline std::shared_ptr<engine::Mesh> SphereMesh(float r, int triangles) {
    // A grid of rings by segments has two triangles per cell, so both counts come out near the
    // square root of half the target. For 1000 triangles, rings is 22 and segments is 1000 / 44 =
    // 22, giving 968. The target must be at least 2, or rings is zero and the next line divides by
    // it.
    const int rings = static_cast<int>(std::sqrt(triangles / 2.0));
    const int segments = triangles / (2 * rings);
    std::vector<engine::Vector3> vertices;
    for (int i = 0; i <= rings; ++i) {
        const double theta = std::numbers::pi * i / rings;
        // Both loops include their end value, so each row holds segments + 1 vertices and its last
        // one repeats the position of the first, closing the seam.
        for (int j = 0; j <= segments; ++j) {
            const double phi = 2 * std::numbers::pi * j / segments;
            vertices.emplace_back(static_cast<float>(r * std::sin(theta) * std::cos(phi)),
                                  static_cast<float>(r * std::cos(theta)),
                                  static_cast<float>(r * std::sin(theta) * std::sin(phi)));
        }
    }
    std::vector<int32_t> indices;
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            // Here a is the vertex at ring i, segment j, and b is the one at the same segment in
            // the next ring. With 22 segments, i = 1 and j = 3 give a = 26 and b = 49. In the
            // cells at the poles one of the two triangles has no area, but it still counts towards
            // the total.
            const int a = i * (segments + 1) + j, b = a + segments + 1;
            indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    auto mesh = std::make_shared<engine::Mesh>();
    // A large triangle count can need more than the 65536 vertices that 16-bit indices reach.
    mesh->SetIndexFormat(engine::IndexFormat::UInt32);
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace tolvan::testing
