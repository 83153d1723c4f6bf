// Attaching an object to another: a camera-facing spot in the target's height band, the
// three fall-backs when none is found, and the placement of the object at a spot.

#include "world/views/ObjectAttachmentUtility.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/math/Random.h"
#include "engine/math/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

using engine::Vector3;

// The camera's forward direction at the default angles (pitch 38, yaw 45).
Vector3 DefaultCameraForward() { return engine::Quaternion::Euler(38.0f, 45.0f, 0.0f) * Vector3::forward; }

// Builds a target with one box-shaped body and a bare parcel, then checks where the parcel lands,
// what it is parented to and what was logged. The log matters as much as the position, since it is
// how a case tells a found spot from a fall-back.
class ObjectAttachmentUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The search draws at random, so a fixed seed makes each case repeatable.
        engine::Random::InitState(7);
        // With the pivot left alone, the parcel's position can be compared directly with the
        // expected spot.
        params.SetObjPivotToBottom = false;
    }
    // The cases leave their objects and the front end behind, and the last case counts on there
    // being no front end.
    void TearDown() override { tolvan::testing::TestIsolation::ResetProcessState(); }

    // A target at `at` whose body is a box of 2 × 4 × 2 units standing on its origin, with a
    // collider of its own that the search must not see and must leave enabled.
    engine::GameObject* Target(const Vector3& at,
                               std::shared_ptr<engine::Mesh> mesh = engine::MeshLibrary::Get("Cube")) {
        // The name matters: the fall-back cases look for "Cart" in the log.
        engine::GameObject* target = engine::GameObject::Create("Cart");
        target->transform()->SetPosition(at);
        engine::GameObject* body = engine::GameObject::Create("Body");
        body->transform()->SetParent(target->transform(), false);
        // Centre at height 2 and scale 4 make the unit cube span heights 0 to 4 above the target's
        // origin.
        body->transform()->SetLocalPosition({0.0f, 2.0f, 0.0f});
        body->transform()->SetLocalScale({2.0f, 4.0f, 2.0f});
        body->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
        body->AddComponent<engine::MeshRenderer>();
        // Holds the collider of the latest target only; another call to Target overwrites it.
        ownCollider = body->AddComponent<engine::BoxCollider>();
        return target;
    }

    engine::GameObject* Parcel() { return engine::GameObject::Create("Parcel"); }

    engine::Player player;
    tolvan::testing::LogCapture log;
    ObjAttachParams params;
    engine::BoxCollider* ownCollider = nullptr;
};

TEST_F(ObjectAttachmentUtilityTest, FindsACameraFacingSpotOnTheSurfaceAndLeavesTheTargetAsItWas) {
    // With a front end present the camera comes from there, so the "Instance not found" error must
    // stay away.
    FrontEnd::Create(std::make_shared<VisualDB>());
    engine::GameObject* target = Target({10.0f, 0.0f, 5.0f});
    ownCollider->SetEnabled(false);  // disabled before: enabled after, like every collider
    engine::GameObject* parcel = Parcel();
    ObjectAttachmentUtility::AttachObjectToObject(parcel, target, params);

    EXPECT_FALSE(log.AnyContains("Failed to find nice spot"));
    EXPECT_FALSE(log.AnyContains("Frontend. Instance not found."));
    const Vector3 spot = parcel->transform()->position();
    // The reference point is the body's centre: the target's origin (10, 0, 5) raised by 2.
    EXPECT_TRUE(ObjectAttachmentUtility::IsPointOnFrontside(spot, DefaultCameraForward(), {10.0f, 2.0f, 5.0f}));
    // On the box's surface: on one of its faces, within its extent on the others.
    const Vector3 local = spot - Vector3(10.0f, 2.0f, 5.0f);
    // The half extents are 1, 2 and 1, so a local point such as (-1, 0.5, 0.3) lies on the x face.
    // This test alone would also accept a point on the face's plane but beyond its edges, hence
    // the three limits that follow.
    const bool onFace = std::abs(std::abs(local.x) - 1.0f) < 1e-3f || std::abs(std::abs(local.y) - 2.0f) < 1e-3f ||
                        std::abs(std::abs(local.z) - 1.0f) < 1e-3f;
    EXPECT_TRUE(onFace) << local.x << " " << local.y << " " << local.z;
    EXPECT_LE(std::abs(local.x), 1.0f + 1e-3f);
    EXPECT_LE(std::abs(local.y), 2.0f + 1e-3f);
    EXPECT_LE(std::abs(local.z), 1.0f + 1e-3f);
    // A child of the object hit; no temporary collider left, the layer back, colliders on.
    EXPECT_EQ(parcel->transform()->parent(), target->transform()->GetChild(0));
    engine::GameObject* body = target->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(body->GetComponent<engine::MeshCollider>(), nullptr);
    EXPECT_EQ(body->layer(), 0);
    EXPECT_TRUE(ownCollider->enabled());
}

TEST_F(ObjectAttachmentUtilityTest, SpotsOutsideTheHeightBandAreNeverAccepted) {
    // The limits are fractions of the target's height: 0.5 of a body from 0 to 4 puts the lowest
    // accepted spot at 2.
    params.HeightLimits = {0.5f, 1.0f};
    for (int seed = 1; seed <= 12; ++seed) {
        engine::Random::InitState(seed);
        // Without this, a failure logged for an earlier seed would make every later seed skip its
        // check.
        log.Clear();
        engine::GameObject* target = Target({0.0f, 0.0f, 0.0f});
        engine::GameObject* parcel = Parcel();
        ObjectAttachmentUtility::AttachObjectToObject(parcel, target, params);
        if (log.AnyContains("Failed to find nice spot")) continue;  // fall-backs ignore the band
        EXPECT_GE(parcel->transform()->position().y, 2.0f - 1e-3f) << "seed " << seed;
    }
}

TEST_F(ObjectAttachmentUtilityTest, ATargetWithoutReadableMeshesEndsInAFallBack) {
    // The library's mesh is shared, so a copy is made unreadable and other users of "Cube" are not
    // affected.
    auto unreadable = std::make_shared<engine::Mesh>(*engine::MeshLibrary::Get("Cube"));
    unreadable->isReadable = false;
    engine::GameObject* target = Target({0.0f, 0.0f, 0.0f}, unreadable);
    engine::GameObject* parcel = Parcel();
    ObjectAttachmentUtility::AttachObjectToObject(parcel, target, params);
    EXPECT_TRUE(log.AnyContains("Random vertex list is empty for:Cart"));
    EXPECT_TRUE(log.AnyContains("Emergency! No Mesh Collider found for: Cart"));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning,
                     "ObjectAttachmentUtil:SpawnObject(): Failed to find nice spot on object after 20 retries."));
    // No collider to hit at all: on top of the target, 0.5 above its bounds.
    EXPECT_TRUE(log.AnyContains("Used Fallback 3 as last resort"));
    // The top of the bounds is at 4, plus 0.5 gives 4.5. The target's own box collider is in
    // place, yet it does not count as something to hit.
    EXPECT_EQ(parcel->transform()->position(), Vector3(0.0f, 4.5f, 0.0f));
    // Nothing was hit, so the parent is the target itself rather than its body.
    EXPECT_EQ(parcel->transform()->parent(), target->transform());
    EXPECT_TRUE(ownCollider->enabled());
}

// Meshes that weigh nothing (all their vertices in one point) draw no vertices at all rather
// than a count made of a division by zero; the search goes on with any vertex.
TEST_F(ObjectAttachmentUtilityTest, MeshesOfNoWeightDrawNoVerticesAndTheSearchFallsBack) {
    EXPECT_EQ(ObjectAttachmentUtility::VertexDraws(0.0f, 0.0f), 0);
    // 15 is 20 × 3 / 4, while the same sum for two zeros would divide zero by zero; that input has
    // to give 0 instead.
    EXPECT_EQ(ObjectAttachmentUtility::VertexDraws(3.0f, 4.0f), 15);
    auto point = std::make_shared<engine::Mesh>();
    // Three equal vertices form a triangle without area, so the mesh is readable and has vertices
    // but no weight.
    point->SetVertices({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    point->SetTriangles({0, 1, 2}, 0);
    point->RecalculateBounds();
    engine::GameObject* target = Target({0.0f, 0.0f, 0.0f}, point);
    engine::GameObject* parcel = Parcel();
    ObjectAttachmentUtility::AttachObjectToObject(parcel, target, params);
    EXPECT_TRUE(log.AnyContains("Random vertex list is empty for:Cart"));
    // Unlike the unreadable mesh, this one still has vertices to aim at, so the search carries on
    // before it falls back.
    EXPECT_TRUE(log.AnyContains("Picking any vertex now as raycast target..."));
    // Which fall-back ends the search is left open; only the fact that one was used is checked.
    EXPECT_TRUE(log.AnyContains("Fallback"));
    EXPECT_EQ(target->transform()->GetChild(0)->gameObject()->GetComponent<engine::MeshCollider>(), nullptr);
}

TEST_F(ObjectAttachmentUtilityTest, JustPutOnGroundPlacesAtTheTargetsOrigin) {
    params.JustPutOnGround = true;
    engine::GameObject* target = Target({3.0f, 1.0f, -2.0f});
    engine::GameObject* parcel = Parcel();
    ObjectAttachmentUtility::AttachObjectToObject(parcel, target, params);
    // The spot is the origin of the target, not the centre of its body, which would be at height
    // 3.
    EXPECT_EQ(parcel->transform()->position(), Vector3(3.0f, 1.0f, -2.0f));
    EXPECT_EQ(parcel->transform()->parent(), target->transform());
    EXPECT_FALSE(log.AnyContains("Fallback"));
}

TEST_F(ObjectAttachmentUtilityTest, KeepRotationMovesTheObjectWithoutTurningIt) {
    params.ObjectRotation = ObjAttachRotationMode::KeepRotation;
    // Set so that the case would fail if the random turn were applied in this mode as well.
    params.AdditionalRandomRotation = 30.0f;
    engine::GameObject* parcel = Parcel();
    const engine::Quaternion turned = engine::Quaternion::Euler(0.0f, 33.0f, 0.0f);
    parcel->transform()->SetRotation(turned);
    ObjectAttachmentUtility::PlaceObject(parcel, nullptr, {1, 2, 3}, Vector3::up, params);
    EXPECT_EQ(parcel->transform()->position(), Vector3(1, 2, 3));
    // Compares the angle between the rotations, which tolerates rounding that an exact comparison
    // would not.
    EXPECT_LT(engine::Quaternion::Angle(parcel->transform()->rotation(), turned), 1e-3f);
}

TEST_F(ObjectAttachmentUtilityTest, PlacementFollowsTheNormalAndTheOffsets) {
    params.PivotHeightOffset = 0.5f;
    ObjectAttachmentUtility::PlaceObject(Parcel(), nullptr, {0, 1, 0}, Vector3::right, params);
    engine::GameObject* parcel = Parcel();
    ObjectAttachmentUtility::PlaceObject(parcel, nullptr, {0, 1, 0}, Vector3::right, params);
    // The offset runs along the normal, not upwards: (0, 1, 0) plus 0.5 times (1, 0, 0) gives
    // (0.5, 1, 0).
    EXPECT_EQ(parcel->transform()->position(), Vector3(0.5f, 1.0f, 0.0f));
    // Looking into the surface.
    const Vector3 forward = parcel->transform()->forward();
    EXPECT_NEAR(forward.x, -1.0f, 1e-4f);
}

TEST_F(ObjectAttachmentUtilityTest, GroundClippingKeepsTheObjectAboveItsHeight) {
    // Clipping is on with height 0, so a spot at -0.7 is raised to 0.
    params.GroundClippingOffset = {true, 0.0f};
    engine::GameObject* parcel = Parcel();
    ObjectAttachmentUtility::PlaceObject(parcel, nullptr, {2, -0.7f, 1}, Vector3::up, params);
    EXPECT_FLOAT_EQ(parcel->transform()->position().y, 0.0f);
    // The same parcel is placed again with clipping off and ends at -0.7, so a placement starts
    // from the given point and not from where the object was.
    params.GroundClippingOffset.Enabled = false;
    ObjectAttachmentUtility::PlaceObject(parcel, nullptr, {2, -0.7f, 1}, Vector3::up, params);
    EXPECT_FLOAT_EQ(parcel->transform()->position().y, -0.7f);
}

TEST_F(ObjectAttachmentUtilityTest, TheFrontSideIsTheOneTheCameraLooksAt) {
    const Vector3 forward{0.0f, -0.6f, 0.8f};  // looking down towards +z
    // The sign of the dot product with the camera direction decides. Here it is 5 × -0.6 + -1 ×
    // 0.8 = -3.8, negative and so in front; the next point gives 0.8 and is behind. The side-on
    // point gives exactly 0, which does not count as front.
    EXPECT_TRUE(ObjectAttachmentUtility::IsPointOnFrontside({0, 5, -1}, forward, {0, 0, 0}));
    EXPECT_FALSE(ObjectAttachmentUtility::IsPointOnFrontside({0, 0, 1}, forward, {0, 0, 0}));
    EXPECT_FALSE(ObjectAttachmentUtility::IsPointOnFrontside({1, 0, 0}, forward, {0, 0, 0}));  // side on
}

TEST_F(ObjectAttachmentUtilityTest, WithoutTheFrontEndTheDefaultCameraIsUsedAndSaidSo) {
    // No front end is created here, so the search has to report that and go on with the default
    // camera angles.
    ObjectAttachmentUtility::AttachObjectToObject(Parcel(), Target({0, 0, 0}), params);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "ObjectAttachmentUtil:SpawnObject() error. Frontend. Instance not found."));
}

}  // namespace
}  // namespace tolvan
