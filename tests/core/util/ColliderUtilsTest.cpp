/*
 * Checks that scaling a collider multiplies the dimensions of its own shape, and that a kind
 * without support is reported by type name in an error.
 */
#include "core/util/ColliderUtils.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

using namespace engine;

// One factor applies to every dimension of a shape: the capsule's radius goes from 0.25 to 0.5 and
// its height from 2 to 4, so its proportions stay the same.
TEST(ColliderUtilsTest, ScalesTheShapeOfEachSupportedKind) {
    Player player;
    GameObject* object = GameObject::Create("Scaled");
    auto* sphere = object->AddComponent<SphereCollider>();
    auto* box = object->AddComponent<BoxCollider>();
    auto* capsule = object->AddComponent<CapsuleCollider>();
    sphere->SetRadius(0.5f);
    box->SetSize(Vector3(1, 2, 3));
    capsule->SetRadius(0.25f);
    capsule->SetHeight(2.0f);
    ColliderUtils::ScaleCollider(sphere, 2.0f);
    ColliderUtils::ScaleCollider(box, 2.0f);
    ColliderUtils::ScaleCollider(capsule, 2.0f);
    EXPECT_FLOAT_EQ(sphere->radius(), 1.0f);
    EXPECT_EQ(box->size(), Vector3(2, 4, 6));
    EXPECT_FLOAT_EQ(capsule->radius(), 0.5f);
    EXPECT_FLOAT_EQ(capsule->height(), 4.0f);

    // Capturing starts only here, just ahead of the one call that is expected to log an error.
    testing::LogCapture log;
    ColliderUtils::ScaleCollider(object->AddComponent<MeshCollider>(), 2.0f);
    EXPECT_TRUE(log.Contains(LogType::Error, "ScaleCollider: Unsupported collider type: MeshCollider"));
}

}  // namespace
}  // namespace tolvan
