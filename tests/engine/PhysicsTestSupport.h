#pragma once

// Shared by the physics tests: a player on a manual clock and helpers that place colliders.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"

namespace tolvan::engine::testing {

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// A quad of side 2 in the local XY plane around the origin, two triangles: 0 on the -x half,
// 1 on the +x half; clockwise seen from -z, so its front faces -z.
inline std::shared_ptr<Mesh> UprightQuad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Quad";
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    mesh->SetTriangles({0, 1, 3, 1, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}

class PhysicsTest : public EngineTest {
protected:
    GameObject* Place(const Vector3& position, int layer = 0, const Vector3& euler = Vector3::zero,
                      const Vector3& scale = Vector3::one) {
        GameObject* object = GameObject::Create("Collider" + std::to_string(++count_));
        object->transform()->SetPosition(position);
        object->transform()->SetEulerAngles(euler);
        object->transform()->SetLocalScale(scale);
        object->SetLayer(layer);
        return object;
    }
    BoxCollider* Box(const Vector3& position, const Vector3& size = Vector3::one, int layer = 0) {
        auto* box = Place(position, layer)->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    SphereCollider* Sphere(const Vector3& position, float radius, int layer = 0) {
        auto* sphere = Place(position, layer)->AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        return sphere;
    }

private:
    int count_ = 0;
};

}  // namespace tolvan::engine::testing
