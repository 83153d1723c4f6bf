// Heights, radii and bounds of scene objects measured from their meshes and renderers.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "core/util/GameObjectUtils.h"
#include "core/util/IgnoreForHeightCalculation.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"
#include "render/BoundsOverride.h"
#include "support/LogCapture.h"
#include "world/navigation/RadiusOverride.h"

namespace tolvan {
namespace {

using engine::GameObject;
using engine::Vector3;

// Fixture whose objects are built from unit cubes, so expected sizes follow directly from
// positions and scales. The log is captured from the start because several fallbacks are
// recognised by their message.
class GameObjectMeasuresTest : public ::testing::Test {
protected:
    // A unit cube (centre 0, extents 0.5) shown by a mesh renderer.
    static GameObject* Cube(const char* name, engine::Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshLibrary::Get("Cube"));
        object->AddComponent<engine::MeshRenderer>();
        return object;
    }

    engine::Player player;
    testing::LogCapture log;
};

TEST_F(GameObjectMeasuresTest, HeightIsTheHighestMeshTopAboveTheRoot) {
    GameObject* root = Cube("Root");
    root->transform()->SetPosition(Vector3(0, 2, 0));
    // The cube's top is at world y 2.5, but height is measured from the root at y 2, which leaves
    // 0.5.
    EXPECT_FLOAT_EQ(GameObjectUtils::CalculateObjectHeight(root), 0.5f);

    GameObject* marked = GameObject::Create("Marked");
    GameObject* hat = Cube("Hat", marked->transform());
    hat->transform()->SetPosition(Vector3(0, 3, 0));
    marked->AddComponent<IgnoreForHeightCalculation>();
    // The hat's centre is at 3 and its top half a unit higher. With true, the marker on the parent
    // takes the child's mesh out as well, and the result is the fixed 1.2 with a logged hint.
    EXPECT_FLOAT_EQ(GameObjectUtils::CalculateObjectHeight(marked, false), 3.5f);
    EXPECT_FLOAT_EQ(GameObjectUtils::CalculateObjectHeight(marked, true), 1.2f) << "only the marked mesh";
    EXPECT_TRUE(log.AnyContains("Proto: Find better solution to measure Sprite height... Object: Marked"));
}

// The body is scaled by 3 under a parent of scale 1. Its static mesh is recorded with the body's
// own scale and its skinned mesh with the parent's, so the same cube gives two different entries.
// The static one comes first even though its component was added second.
TEST_F(GameObjectMeasuresTest, ASkinnedMeshIsMeasuredWithItsParentsScale) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* body = GameObject::Create("Body", parent->transform());
    body->transform()->SetLocalScale(Vector3(3, 3, 3));
    body->AddComponent<engine::SkinnedMeshRenderer>()->sharedMesh = engine::MeshLibrary::Get("Cube");
    body->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshLibrary::Get("Cube"));

    std::vector<MeshLocation> locations;
    GameObjectUtils::AddMeshLocations(parent, locations, false);
    ASSERT_EQ(locations.size(), 2u);
    EXPECT_EQ(locations[0].Scale, Vector3(3, 3, 3)) << "the static mesh";
    EXPECT_EQ(locations[1].Scale, Vector3(1, 1, 1)) << "the skinned mesh";
}

TEST_F(GameObjectMeasuresTest, RadiusIsHalfTheWiderHorizontalSizeUnlessOverridden) {
    GameObject* barn = Cube("Barn");
    barn->transform()->SetLocalScale(Vector3(4, 10, 6));
    // Half of the larger of 4 and 6. Were height counted, the 10 would give 5.
    EXPECT_FLOAT_EQ(GameObjectUtils::GetObjectRadius(barn), 3.0f) << "height does not count";
    barn->AddComponent<RadiusOverride>()->Radius = 1.5f;
    EXPECT_FLOAT_EQ(GameObjectUtils::GetObjectRadius(barn), 1.5f);

    // A null object and an object without a renderer both give 0, so callers get a usable number;
    // the null case is also logged.
    EXPECT_FLOAT_EQ(GameObjectUtils::GetObjectRadius(nullptr), 0.0f);
    EXPECT_TRUE(log.AnyContains("GetObjectRadius: returning radius 0 for a null game object!"));
    EXPECT_FLOAT_EQ(GameObjectUtils::CalculateObjectRadiusFromRenderer(GameObject::Create("Empty")), 0.0f);
}

TEST_F(GameObjectMeasuresTest, MeshBoundsPlaceMeshesWithoutRotationAndScaleTheSizeByTheLocalScale) {
    GameObject* root = GameObject::Create("Root");
    root->transform()->SetLocalScale(Vector3(2, 1, 1));
    GameObject* left = Cube("Left", root->transform());
    left->transform()->SetLocalPosition(Vector3(-1, 0, 0));
    GameObject* right = Cube("Right", root->transform());
    right->transform()->SetLocalPosition(Vector3(1, 0, 0));
    // A cube really turned by 45 degrees would need about 1.41 in z. The expected depth of 1 shows
    // that the rotation is left out.
    right->transform()->SetLocalRotation(engine::Quaternion::Euler(Vector3(0, 45, 0)));

    // World positions x = -2 and 2 with world scale 2 in x: the meshes span -3 .. 3.
    const engine::Bounds bounds = GameObjectUtils::CalculateObjectMeshBounds(root);
    EXPECT_EQ(bounds.center, Vector3(0, 0, 0));
    EXPECT_EQ(bounds.size(), Vector3(12, 1, 1)) << "(6, 1, 1) times the root's local scale (2, 1, 1)";
    // The largest side of the same box, so the root's local scale is included here too.
    EXPECT_FLOAT_EQ(GameObjectUtils::CalculateMaxDimensionFromBounds(root), 12.0f);
}

TEST_F(GameObjectMeasuresTest, ABoundsOverrideLeavesItsRenderersOut) {
    GameObject* root = Cube("Root");
    GameObject* far = Cube("Far", root->transform());
    far->transform()->SetPosition(Vector3(10, 0, 0));
    // With both cubes counted the box runs from -0.5 to 10.5 in x, a width of 11. Once the far one
    // carries the override, only the root's unit cube is left.
    const engine::Bounds with = GameObjectUtils::CalculateObjectMeshBounds(root);
    far->AddComponent<BoundsOverride>();
    EXPECT_TRUE(GameObjectUtils::SkipForBoundsCalculation(far->GetComponent<engine::MeshRenderer>()));
    EXPECT_EQ(GameObjectUtils::CalculateObjectMeshBounds(root).size(), Vector3(1, 1, 1));
    EXPECT_NE(with.size(), Vector3(1, 1, 1));
    // The measurement in default rotation honours the override in the same way.
    EXPECT_EQ(GameObjectUtils::CalculateObjectBoundsInDefaultRotation(root).size(), Vector3(1, 1, 1));
}

TEST_F(GameObjectMeasuresTest, FallbacksForObjectsWithoutMeshes) {
    GameObject* sprite = GameObject::Create("Sprite");
    sprite->transform()->SetLocalScale(Vector3(2, 3, 1));
    sprite->AddComponent<engine::SpriteRenderer>();
    const engine::Bounds spriteBounds = GameObjectUtils::CalculateObjectMeshBounds(sprite);
    EXPECT_EQ(spriteBounds.center, Vector3(0, 0, 0));
    // Without a mesh the local scale stands in for the size, with no depth.
    EXPECT_EQ(spriteBounds.size(), Vector3(2, 3, 0));
    EXPECT_TRUE(log.AnyContains("CalculateObjectMeshBounds(): No mesh found. Is object Sprite just a sprite?"));

    // With neither mesh nor sprite the result is a unit box, not an empty one.
    EXPECT_EQ(GameObjectUtils::CalculateObjectMeshBounds(GameObject::Create("Nothing")).size(), Vector3(1, 1, 1));

    // The filter is there but no mesh was set on it, which is a different case from having no
    // filter at all: it is logged as a broken prefab and the size must stay finite.
    GameObject* empty = GameObject::Create("EmptyFilter");
    empty->AddComponent<engine::MeshFilter>();
    empty->AddComponent<engine::MeshRenderer>();
    const engine::Bounds broken = GameObjectUtils::CalculateObjectMeshBounds(empty);
    EXPECT_TRUE(std::isfinite(broken.size().x)) << "every mesh missing must not give an infinite box";
    EXPECT_TRUE(log.AnyContains("Broken prefab with empty meshfilter!?!?"));

    GameObject* bare = GameObject::Create("Bare");
    bare->transform()->SetPosition(Vector3(4, 5, 6));
    // With nothing to measure, the box is centred on the object's own position.
    EXPECT_EQ(GameObjectUtils::CalculateObjectBoundsInDefaultRotation(bare).center, Vector3(4, 5, 6));
}

// Turned by 90 degrees about y, the plank spans 1 in x and 4 in z. The expected 4 and 1 are its
// sizes before turning, so the rotation must not affect the measurement.
TEST_F(GameObjectMeasuresTest, BoundsInDefaultRotationIgnoreAndRestoreTheRotation) {
    GameObject* plank = Cube("Plank");
    plank->transform()->SetLocalScale(Vector3(4, 1, 1));
    const engine::Quaternion turned = engine::Quaternion::Euler(Vector3(0, 90, 0));
    plank->transform()->SetRotation(turned);
    const engine::Bounds bounds = GameObjectUtils::CalculateObjectBoundsInDefaultRotation(plank);
    EXPECT_NEAR(bounds.size().x, 4.0f, 1e-5f);
    EXPECT_NEAR(bounds.size().z, 1.0f, 1e-5f);
    const engine::Quaternion after = plank->transform()->rotation();
    // The object must come back as it was. The angle between the rotations is compared, not their
    // components, because a quaternion and its negative describe the same rotation.
    EXPECT_NEAR(engine::Quaternion::Angle(after, turned), 0.0f, 1e-3f);
}

TEST_F(GameObjectMeasuresTest, ADebugSphereGoesAfterItsLifetime) {
    GameObject* sphere = GameObjectUtils::SpawnDebugSphere(Vector3(1, 2, 3), 0.5f);
    // The handle is needed because the raw pointer dangles once the sphere is destroyed, while a
    // handle can still be asked.
    engine::Handle<GameObject> handle(sphere);
    EXPECT_EQ(sphere->transform()->localScale(), Vector3(0.2f, 0.2f, 0.2f));
    EXPECT_TRUE(log.AnyContains("Spawning Debug Sphere"));
    // 20 frames of 0.05 s make 1 s, well past the lifetime of 0.5 s.
    player.RunFrames(20, 0.05);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace tolvan
