// Ray queries: every collider kind hit and missed, layers, distance limits, rays that start
// inside, placement (rotation, scale, parents), run-time changes, many hits, bad input, and
// the tree's answers against testing every collider.

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>

#include "PhysicsTestSupport.h"
#include "engine/physics/LayerMask.h"
#include "support/LogCapture.h"

namespace tolvan::engine::testing {
namespace {

using tolvan::testing::LogCapture;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
// Half the diagonal of a square with sides of 2: how far the edge of the box turned by 45 degrees
// stands out towards the ray.
const float Root2 = std::sqrt(2.0f);
// About 0.707, the size of the x and z components of a unit normal on a face turned by 45 degrees.
const float Half2 = std::sqrt(0.5f);

// One ray and its expected answer. point, normal and triangle are compared only when object names
// something, so a miss may leave them at their defaults. A triangle of -1 is what a hit on
// anything but a mesh reports.
struct RayCase {
    const char* what;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    int mask;
    // The object hit, or nullptr for a miss.
    const char* object;
    Vector3 point = Vector3::zero;
    Vector3 normal = Vector3::zero;
    int triangle = -1;
};

// Lines up one object for every 10 units of x, at z = 10, so that a ray along z at a chosen x
// meets a single object. Behind is the exception: it stands at z = 20 in line with Container. A
// new object needs an x of its own, or it will disturb existing cases.
class RayTableTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Named("Box", {0, 0, 10})->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
        Named("Sphere", {10, 0, 10})->AddComponent<SphereCollider>()->SetRadius(1);
        auto* capsule = Named("Capsule", {20, 0, 10})->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.5f);
        // A height of 3 includes both round ends of radius 0.5, so the inner segment runs from y =
        // -1 to 1 and the tips are at 1.5. That is why a ray at y = 1.2 meets an end and one at
        // 1.6 passes over.
        capsule->SetHeight(3);
        Named("Mesh", {30, 0, 10})->AddComponent<MeshCollider>()->SetSharedMesh(UprightQuad());
        GameObject* ignored = Named("IgnoreRaycast", {40, 0, 10});
        ignored->SetLayer(2);
        ignored->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
        GameObject* five = Named("Layer5", {50, 0, 10});
        five->SetLayer(5);
        five->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
        // The box now points an edge at the ray. Its outline is |x| + |z| = sqrt(2), so at 0.5 to
        // the side the surface is at z = 10 - (1.414 - 0.5), about 9.086.
        Named("Turned45", {60, 0, 10}, {0, 45, 0})->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
        // The quarter turn brings the side of 4 onto z, so the near face is at 10 - 2 = 8.
        Named("Turned90", {70, 0, 10}, {0, 90, 0})->AddComponent<BoxCollider>()->SetSize({4, 2, 2});
        Named("ScaledBox", {80, 0, 10}, {}, {1, 1, 3})->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
        // A sphere stays round under uneven scale by taking the largest factor: radius 1 * 3, with
        // the near point at z = 7.
        Named("ScaledSphere", {90, 0, 10}, {}, {1, 3, 2})->AddComponent<SphereCollider>()->SetRadius(1);
        // Lies along x, so the x scale stretches the height to 4 * 2 = 8, while the radius takes
        // the larger of the other two factors, 0.5 * 3 = 1.5. The inner segment then ends at 100 +
        // 4 - 1.5 = 102.5 and the tip is at 104.
        auto* lying = Named("ScaledCapsule", {100, 0, 10}, {}, {2, 1, 3})->AddComponent<CapsuleCollider>();
        lying->SetDirection(0);
        lying->SetRadius(0.5f);
        lying->SetHeight(4);
        Named("TurnedMesh", {110, 0, 10}, {0, 30, 0}, {2, 1, 1})
            ->AddComponent<MeshCollider>()
            ->SetSharedMesh(UprightQuad());
        GameObject* parent = Named("Parent", {120, 0, 10}, {}, {2, 2, 2});
        // The child sits at its parent's place and inherits the scale of 2, so its radius of 0.5
        // becomes 1 in the world.
        GameObject* child = GameObject::Create("Child", parent->transform());
        child->AddComponent<SphereCollider>()->SetRadius(0.5f);
        Named("Container", {130, 0, 10})->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
        Named("Behind", {130, 0, 20})->AddComponent<SphereCollider>()->SetRadius(1);
    }

    // Puts the object on layer 0; a caller that needs another layer sets it afterwards. Names
    // should stay unique, because the ray table identifies a hit by its name.
    GameObject* Named(const char* name, const Vector3& position, const Vector3& euler = Vector3::zero,
                      const Vector3& scale = Vector3::one) {
        GameObject* object = Place(position, 0, euler, scale);
        object->SetName(name);
        return object;
    }
};

TEST_F(RayTableTest, HitsAndMissesEveryKindOfCollider) {
    const Vector3 fwd = Vector3::forward;
    const float inf = Mathf::Infinity;
    const int all = Physics::AllLayers;
    const int def = Physics::DefaultRaycastLayers;
    // The turned, stretched quad: its plane keeps the turned -z normal, whatever the x scale.
    const Vector3 quadNormal = Quaternion::Euler(0, 30, 0) * Vector3::back;
    const Vector3 quadOrigin(109.4f, 0, 0);
    // Ray against plane: the offset from the origin to a point on the plane, measured along the
    // normal, divided by the direction measured along the same normal. With the normal (-0.5, 0,
    // -0.866) this is -8.96 / -0.866, about 10.35.
    const float quadT = Vector3::Dot(Vector3(110, 0, 10) - quadOrigin, quadNormal) / Vector3::Dot(fwd, quadNormal);
    // At y = 1.2 the ray is 0.2 above the segment's end, so the round end is sqrt(0.25 - 0.04)
    // deep there. Dividing 0.2 and that depth by the radius 0.5 gives the expected normal.
    const float capSide = std::sqrt(0.21f);
    // At x = 103.5 the ray is 1 past the segment's end at 102.5, which leaves a depth of sqrt(2.25
    // - 1) within the radius of 1.5.
    const float capEnd = std::sqrt(1.25f);
    // Rules the table pins down: a surface exactly at the limit still counts, a ray that starts
    // inside a solid does not hit that solid, and a mesh is hit from both sides with the normal
    // turned towards the ray.
    const std::vector<RayCase> cases = {
        {"box face", {0, 0, 0}, fwd, inf, def, "Box", {0, 0, 9}, {0, 0, -1}},
        {"box, beside it", {1.5f, 0, 0}, fwd, inf, def, nullptr},
        {"box, pointing away", {0, 0, 0}, Vector3::back, inf, def, nullptr},
        {"box, within the limit", {0, 0, 0}, fwd, 9.1f, def, "Box", {0, 0, 9}, {0, 0, -1}},
        {"box, exactly at the limit", {0, 0, 0}, fwd, 9.0f, def, "Box", {0, 0, 9}, {0, 0, -1}},
        {"box, short of the limit", {0, 0, 0}, fwd, 8.9f, def, nullptr},
        {"box, from inside", {0, 0, 10}, fwd, inf, all, nullptr},
        {"box from above, direction not unit", {0.5f, 5, 10}, {0, -3, 0}, inf, def, "Box", {0.5f, 1, 10}, {0, 1, 0}},
        {"sphere centre line", {10, 0, 0}, fwd, inf, def, "Sphere", {10, 0, 9}, {0, 0, -1}},
        {"sphere off centre",
         {10.5f, 0, 0},
         fwd,
         inf,
         def,
         "Sphere",
         {10.5f, 0, 10 - std::sqrt(0.75f)},
         {0.5f, 0, -std::sqrt(0.75f)}},
        {"sphere, beside it", {11.2f, 0, 0}, fwd, inf, def, nullptr},
        {"sphere, from inside", {10, 0, 10.5f}, fwd, inf, all, nullptr},
        {"capsule side", {20, 0, 0}, fwd, inf, def, "Capsule", {20, 0, 9.5f}, {0, 0, -1}},
        {"capsule end", {20, 1.2f, 0}, fwd, inf, def, "Capsule", {20, 1.2f, 10 - capSide}, {0, 0.4f, -capSide * 2}},
        {"capsule, above its end", {20, 1.6f, 0}, fwd, inf, def, nullptr},
        {"capsule, beside it", {20.6f, 0, 0}, fwd, inf, def, nullptr},
        {"capsule, from inside", {20, 1.2f, 10}, fwd, inf, all, nullptr},
        {"mesh front, first triangle", {29.5f, 0, 0}, fwd, inf, def, "Mesh", {29.5f, 0, 10}, {0, 0, -1}, 0},
        {"mesh front, second triangle", {30.5f, 0.5f, 0}, fwd, inf, def, "Mesh", {30.5f, 0.5f, 10}, {0, 0, -1}, 1},
        {"mesh back face", {30.5f, 0.5f, 20}, Vector3::back, inf, def, "Mesh", {30.5f, 0.5f, 10}, {0, 0, 1}, 1},
        {"mesh, beside it", {31.2f, 0, 0}, fwd, inf, def, nullptr},
        {"layer 2 skipped by default", {40, 0, 0}, fwd, inf, def, nullptr},
        {"layer 2 with every layer", {40, 0, 0}, fwd, inf, all, "IgnoreRaycast", {40, 0, 9}, {0, 0, -1}},
        {"layer 5 in the mask", {50, 0, 0}, fwd, inf, LayerMask::GetMask({5}), "Layer5", {50, 0, 9}, {0, 0, -1}},
        {"layer 5 not in the mask", {50, 0, 0}, fwd, inf, LayerMask::GetMask({0, 9}), nullptr},
        {"box turned 45 degrees",
         {60.5f, 0, 0},
         fwd,
         inf,
         def,
         "Turned45",
         {60.5f, 0, 10.5f - Root2},
         {Half2, 0, -Half2}},
        {"long box turned 90 degrees", {70, 0, 0}, fwd, inf, def, "Turned90", {70, 0, 8}, {0, 0, -1}},
        {"box scaled along z", {80, 0, 0}, fwd, inf, def, "ScaledBox", {80, 0, 7}, {0, 0, -1}},
        {"sphere takes the largest scale", {90, 0, 0}, fwd, inf, def, "ScaledSphere", {90, 0, 7}, {0, 0, -1}},
        {"scaled capsule side", {102, 0, 0}, fwd, inf, def, "ScaledCapsule", {102, 0, 8.5f}, {0, 0, -1}},
        {"scaled capsule end",
         {103.5f, 0, 0},
         fwd,
         inf,
         def,
         "ScaledCapsule",
         {103.5f, 0, 10 - capEnd},
         {1 / 1.5f, 0, -capEnd / 1.5f}},
        {"scaled capsule, past its end", {105.6f, 0, 0}, fwd, inf, def, nullptr},
        {"turned, stretched mesh", quadOrigin, fwd, inf, def, "TurnedMesh", quadOrigin + fwd * quadT, quadNormal, 0},
        {"sphere under a scaled parent", {120, 0, 0}, fwd, inf, def, "Child", {120, 0, 9}, {0, 0, -1}},
        {"from inside a box to what lies behind", {130, 0, 10}, fwd, inf, def, "Behind", {130, 0, 19}, {0, 0, -1}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        const bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask);
        EXPECT_EQ(Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask), found) << "the form without a hit";
        // ASSERT leaves the whole test at the first wrong answer, so later cases do not run. It
        // must come before the lines below, which read through hit.collider.
        ASSERT_EQ(found, c.object != nullptr);
        if (!found) continue;
        ASSERT_TRUE(hit.collider);
        EXPECT_EQ(hit.collider->gameObject()->name(), c.object);
        EXPECT_EQ(hit.transform(), hit.collider->transform());
        ExpectNear(hit.point, c.point);
        ExpectNear(hit.normal, c.normal);
        // Distance is in world units whatever the length of the direction: with {0, -3, 0} from y
        // = 5 to the face at y = 1 it must be 4, not 4 / 3.
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.origin, c.point), 1e-4f);
        EXPECT_EQ(hit.triangleIndex, c.triangle);
        // The Ray form and the collider's own test agree.
        RaycastHit viaRay;
        EXPECT_TRUE(Physics::Raycast(Ray(c.origin, c.direction), viaRay, c.maxDistance, c.mask));
        EXPECT_EQ(viaRay.collider, hit.collider);
        RaycastHit own;
        // Asks the collider directly, without a search of the world. This form takes no mask.
        EXPECT_TRUE(hit.collider->Raycast(Ray(c.origin, c.direction), own, c.maxDistance));
        EXPECT_NEAR(own.distance, hit.distance, 1e-5f);
    }
}

// The nearest collider is neither the first nor the last one added, so the order of creation
// cannot yield the right answer by chance. The near surfaces are at 11, 9 and 29.
TEST_F(PhysicsTest, TheNearestOfSeveralCollidersIsReported) {
    Sphere({0, 0, 12}, 1);
    BoxCollider* nearer = Box({0, 0, 10}, {2, 2, 2});
    Sphere({0, 0, 30}, 1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_EQ(hit.collider.Get(), nearer);
    EXPECT_FLOAT_EQ(hit.distance, 9);
}

// No simulation step runs between a change and the query after it, so each query has to take up
// pending changes itself. The steps build on one another: each expected distance depends on the
// size and place left by those before it.
TEST_F(PhysicsTest, RunTimeChangesAreSeenByTheNextQuery) {
    const Ray ray(Vector3::zero, Vector3::forward);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(ray));

    BoxCollider* box = Box({0, 0, 10}, {2, 2, 2});
    ASSERT_TRUE(Physics::Raycast(ray, hit)) << "added at run time";
    EXPECT_FLOAT_EQ(hit.distance, 9);

    // Half of 6 puts the near face at 10 - 3 = 7. This size stays in force for the rest of the
    // test.
    box->SetSize({2, 2, 6});
    ASSERT_TRUE(Physics::Raycast(ray, hit)) << "resized";
    EXPECT_FLOAT_EQ(hit.distance, 7);
    // The offset moves the middle to z = 15 and the near face to 12.
    box->SetCenter({0, 0, 5});
    ASSERT_TRUE(Physics::Raycast(ray, hit)) << "centre moved";
    EXPECT_FLOAT_EQ(hit.distance, 12);
    // Undoes the offset, since the distances further down count from the object's own position.
    box->SetCenter(Vector3::zero);

    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray)) << "disabled";
    EXPECT_EQ(box->bounds().size(), Vector3::zero);
    box->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(ray)) << "enabled again";

    box->transform()->SetPosition({0, 0, 20});
    ASSERT_TRUE(Physics::Raycast(ray, hit)) << "moved";
    EXPECT_FLOAT_EQ(hit.distance, 17);

    GameObject* parent = GameObject::Create("Parent");
    // The parent is still at the origin here, so attaching the box does not move it. Only the
    // parent's own move afterwards does, from z = 20 to 10.
    box->transform()->SetParent(parent->transform());
    parent->transform()->SetPosition({0, 0, -10});
    ASSERT_TRUE(Physics::Raycast(ray, hit)) << "its parent moved";
    EXPECT_FLOAT_EQ(hit.distance, 7);

    parent->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray)) << "parent inactive";
    parent->SetActive(true);
    EXPECT_TRUE(Physics::Raycast(ray));

    box->gameObject()->SetLayer(2);
    EXPECT_FALSE(Physics::Raycast(ray)) << "moved to layer 2";
    EXPECT_TRUE(Physics::Raycast(ray, Mathf::Infinity, Physics::AllLayers));

    Object::DestroyImmediate(box->gameObject());
    EXPECT_FALSE(Physics::Raycast(ray, Mathf::Infinity, Physics::AllLayers)) << "destroyed";
}

TEST_F(PhysicsTest, CollidersGoneBeforeTheWorldTookThemInLeaveTheOthersHittable) {
    // Added and half destroyed between two queries: their places in the queue of changes
    // are handed on, so the rest must still arrive and the gone must never be hit.
    std::vector<BoxCollider*> boxes;
    // Boxes of width 1 stand 3 apart, so the ray at x = 3 * i can meet only box i. No query may
    // run before the removals below, or the boxes would no longer be waiting to be taken in.
    for (int i = 0; i < 40; ++i) boxes.push_back(Box({static_cast<float>(3 * i), 0, 10}, {1, 1, 1}));
    // Removes boxes 0, 2, 4 and so on. Their entries in the vector now point at destroyed objects,
    // so only the odd ones may be used from here on.
    for (int i = 0; i < 40; i += 2) Object::DestroyImmediate(boxes[static_cast<std::size_t>(i)]->gameObject());
    boxes[1]->SetSize({1, 1, 3});  // queued again after the removals
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        const Vector3 from(static_cast<float>(3 * i), 0, 0);
        RaycastHit hit;
        EXPECT_EQ(Physics::Raycast(from, Vector3::forward, hit), i % 2 == 1);
        // A depth of 3 moves the near face of box 1 from 9.5 to 10 - 1.5 = 8.5, which shows that
        // the late resize arrived as well.
        if (i == 1) EXPECT_FLOAT_EQ(hit.distance, 8.5f);
    }
}

TEST_F(PhysicsTest, AColliderAddedToAnInactiveObjectWaitsForItsActivation) {
    GameObject* object = Place({0, 0, 10});
    // Must come before the collider is added: the case is a component that has never been active,
    // not one that was switched off.
    object->SetActive(false);
    auto* sphere = object->AddComponent<SphereCollider>();
    const Ray ray(Vector3::zero, Vector3::forward);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(ray));
    EXPECT_FALSE(sphere->Raycast(ray, hit, Mathf::Infinity)) << "not even on its own";
    object->SetActive(true);
    EXPECT_TRUE(Physics::Raycast(ray));
}

TEST_F(PhysicsTest, AHitKeptPastItsColliderReadsAsDestroyed) {
    Box({0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    Object::Destroy(hit.collider->gameObject());
    // Destroy, unlike DestroyImmediate, is given a step to take effect before the collider is
    // expected to be gone.
    Step();
    EXPECT_TRUE(hit.collider.IsDestroyed());
    // A kept hit must answer with null here and not with a pointer to a destroyed transform.
    EXPECT_EQ(hit.transform(), nullptr);
}

TEST_F(PhysicsTest, RaycastNonAllocFillsAtMostTheBufferWithDistinctHits) {
    std::vector<SphereCollider*> spheres;
    // Radius 1 at a spacing of 3 keeps the spheres apart, with near points at 4, 7, 10 and so on.
    // The last one alone is on layer 2, so the full mask finds 15 and the default one 14.
    for (int i = 0; i < 15; ++i) spheres.push_back(Sphere({0, 0, 5.0f + 3.0f * float(i)}, 1, i == 14 ? 2 : 0));
    const Ray ray(Vector3::zero, Vector3::forward);

    RaycastHit ten[10];
    const int count = Physics::RaycastNonAlloc(ray, ten, Mathf::Infinity, Physics::AllLayers);
    // With 15 spheres on the ray the count stops at the ten slots. Which ten are filled, and in
    // what order, is not checked.
    ASSERT_EQ(count, 10);
    std::set<Collider*> seen;
    for (const RaycastHit& hit : ten) {
        ASSERT_TRUE(hit.collider);
        seen.insert(hit.collider.Get());
        ExpectNear(hit.point, hit.collider->transform()->position() - Vector3(0, 0, 1));
        // The ray starts at the origin and runs along z, so the z of each point is also its
        // distance.
        EXPECT_NEAR(hit.distance, hit.point.z, 1e-4f);
    }
    EXPECT_EQ(seen.size(), 10u) << "no collider twice";

    std::vector<RaycastHit> twenty(20);
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, twenty, Mathf::Infinity, Physics::AllLayers), 15);
    EXPECT_FALSE(twenty[15].collider) << "slots past the count stay as they were";
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, twenty), 14) << "the default mask skips layer 2";
    // The near points at 4 and 7 are within 9.5 and the third, at 10, is not.
    EXPECT_EQ(Physics::RaycastNonAlloc(ray.origin, ray.direction, twenty, 9.5f), 2) << "within the distance";
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, std::span<RaycastHit>()), 0);
}

TEST_F(PhysicsTest, BadRaysAreLoggedAndHitNothing) {
    // Stands in the way of a forward ray, so a bad distance that was let through could show up as
    // a hit and not pass as an ordinary miss.
    Box({0, 0, 10});
    struct Case {
        const char* what;
        Vector3 origin;
        Vector3 direction;
        float maxDistance;
    };
    // Infinity is valid as a distance limit and only there; in an origin or a direction it is
    // refused just like NaN.
    const Case cases[] = {
        {"zero direction", Vector3::zero, Vector3::zero, Mathf::Infinity},
        {"NaN direction", Vector3::zero, {NaN, 0, 1}, Mathf::Infinity},
        {"infinite direction", Vector3::zero, {0, 0, Mathf::Infinity}, Mathf::Infinity},
        {"NaN origin", {NaN, 0, 0}, Vector3::forward, Mathf::Infinity},
        {"infinite origin", {0, 0, -Mathf::Infinity}, Vector3::forward, Mathf::Infinity},
        {"negative distance", Vector3::zero, Vector3::forward, -1},
        {"NaN distance", Vector3::zero, Vector3::forward, NaN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Created anew for each case, so the count below covers this case alone.
        LogCapture log;
        RaycastHit hit;
        RaycastHit buffer[10];
        EXPECT_FALSE(Physics::Raycast(c.origin, c.direction, hit, c.maxDistance));
        EXPECT_FALSE(Physics::Raycast(c.origin, c.direction, c.maxDistance));
        EXPECT_EQ(Physics::RaycastNonAlloc(c.origin, c.direction, buffer, c.maxDistance), 0);
        // One error from each of the three calls above. Another query in this loop would have to
        // raise the number.
        EXPECT_EQ(log.Messages(LogType::Error).size(), 3u);
        EXPECT_FALSE(hit.collider);
    }
}

TEST_F(PhysicsTest, CollidersWithNothingToHitAreSkipped) {
    // Must exist before the meshes are assigned, because their errors are expected before the
    // first query runs.
    LogCapture log;
    Box({0, 0, 10}, {0, 0, 2});                                           // a line
    Sphere({0, 0, 20}, 0);                                                // a point
    Place({0, 0, 30})->AddComponent<CapsuleCollider>()->SetRadius(0);     // a segment
    Place({0, 0, 40}, 0, {}, {0, 1, 1})->AddComponent<SphereCollider>();  // flattened to nothing in x...
    Place({0, 0, 50}, 0, {}, {0, 0, 0})->AddComponent<BoxCollider>();     // scaled to a point
    // A y scale of 0 presses the quad into a line, which has no area to hit.
    Place({0, 0, 60}, 0, {}, {1, 0, 1})->AddComponent<MeshCollider>()->SetSharedMesh(UprightQuad());
    auto empty = std::make_shared<Mesh>();
    empty->name = "Empty";
    Place({0, 0, 70})->AddComponent<MeshCollider>()->SetSharedMesh(empty);
    auto broken = UprightQuad();
    broken->name = "Broken";
    // One NaN coordinate is enough for the whole mesh to be refused, even though one of its
    // triangles may not use that vertex.
    broken->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {NaN, 1, 0}, {1, -1, 0}});
    Place({0, 0, 80})->AddComponent<MeshCollider>()->SetSharedMesh(broken);
    EXPECT_TRUE(log.Contains(LogType::Error, "'Empty'"));
    EXPECT_TRUE(log.Contains(LogType::Error, "'Broken'"));

    RaycastHit hit;
    // Everything so far stands on this one line along z, so the first hit tells which shapes were
    // passed over. The colliders at 10, 20 and 30 must all be skipped for the ray to reach the
    // flattened sphere.
    const bool found = Physics::Raycast(Vector3::zero, Vector3::forward, hit);
    // The sphere flattened in x keeps its radius from the larger axes: it is still a ball.
    ASSERT_TRUE(found);
    // The x scale of 0 is outweighed by the 1 in y and z, so the radius stays 0.5 and the near
    // point is at 40 - 0.5.
    EXPECT_FLOAT_EQ(hit.distance, 39.5f);
    // Starts beyond that sphere and runs through the places from 50 to 80, where nothing may be
    // hit.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 45), Vector3::forward, 100.0f));
    // Still just the two mesh errors: shapes of no size are skipped without a message, and queries
    // do not repeat the errors.
    EXPECT_EQ(log.Messages(LogType::Error).size(), 2u);

    // A plate (one zero axis) is hit from either side.
    Box({5, 0, 10}, {2, 0, 2});
    ASSERT_TRUE(Physics::Raycast(Vector3(5, 5, 10), Vector3::down, hit));
    EXPECT_FLOAT_EQ(hit.distance, 5);
    // The normal points back towards the side the ray came from, so the ray from below expects the
    // opposite one.
    ExpectNear(hit.normal, Vector3::up);
    ASSERT_TRUE(Physics::Raycast(Vector3(5, -5, 10), Vector3::up, hit));
    ExpectNear(hit.normal, Vector3::down);
}

TEST_F(PhysicsTest, BadShapeValuesAreRefusedAndKeepTheOldOne) {
    BoxCollider* box = Box({0, 0, 10}, {2, 2, 2});
    // Left as created, so the expectations below also fix the defaults: direction 1, radius 0.5
    // and height 2.
    auto* capsule = Place({10, 0, 10})->AddComponent<CapsuleCollider>();
    LogCapture log;
    box->SetSize({-1, 2, 2});
    box->SetSize({NaN, 2, 2});
    box->SetCenter({0, Mathf::Infinity, 0});
    capsule->SetDirection(3);
    capsule->SetRadius(-0.5f);
    capsule->SetHeight(NaN);
    // One error for each of the six setters above. One bad component is enough to refuse the whole
    // vector.
    EXPECT_EQ(log.Messages(LogType::Error).size(), 6u);
    EXPECT_EQ(box->size(), Vector3(2, 2, 2));
    EXPECT_EQ(box->center(), Vector3::zero);
    EXPECT_EQ(capsule->direction(), 1);
    EXPECT_EQ(capsule->radius(), 0.5f);
    EXPECT_EQ(capsule->height(), 2.0f);
    RaycastHit hit;
    // The refused values must not have reached the query side either: the near face is still at 10
    // - 1 = 9.
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_FLOAT_EQ(hit.distance, 9);
}

TEST_F(PhysicsTest, AnObjectPlacedAtNaNIsLoggedOnceAndNotHit) {
    BoxCollider* box = Box({0, 0, 10});
    LogCapture log;
    box->transform()->SetPosition({NaN, 0, 10});
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward));
    // Changes the placement while the position is still NaN. This must neither make the box
    // hittable nor log a second time.
    box->transform()->SetLocalScale({2, 2, 2});
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward));
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
    // A finite position is enough to bring the box back, without disabling or adding it again.
    box->transform()->SetPosition({0, 0, 10});
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward)) << "placed again";
}

TEST_F(PhysicsTest, TheTreeAgreesWithTestingEveryCollider) {
    // The fixed seed makes a failure repeatable within one build. Another standard library may
    // produce other numbers, since the distribution's algorithm is not laid down, so no
    // expectation here may depend on particular values.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Draws from the shared generator, so an added or removed call shifts all the numbers that
    // follow.
    auto between = [&](float a, float b) { return a + (b - a) * unit(random); };
    std::vector<Collider*> colliders;
    auto mesh = UprightQuad();
    for (int i = 0; i < 400; ++i) {
        // Every seventh object goes on layer 2, which the default mask skips; the plain loop in
        // check has to leave those out as well.
        GameObject* object =
            Place({between(0, 40), between(0, 4), between(0, 40)}, i % 7 == 0 ? 2 : 0,
                  {between(0, 360), between(0, 360), 0}, {between(0.5f, 2), between(0.5f, 2), between(0.5f, 2)});
        // Gives 100 colliders of each kind, and the index in colliders keeps the pattern: i % 4
        // tells the kind.
        switch (i % 4) {
            case 0: colliders.push_back(object->AddComponent<BoxCollider>()); break;
            case 1: colliders.push_back(object->AddComponent<SphereCollider>()); break;
            case 2: colliders.push_back(object->AddComponent<CapsuleCollider>()); break;
            default: {
                auto* m = object->AddComponent<MeshCollider>();
                // All 100 mesh colliders share this one mesh, each under its own placement.
                m->SetSharedMesh(mesh);
                colliders.push_back(m);
            }
        }
    }
    // Answers each ray twice, by a plain loop over colliders and by the world's query, and
    // compares the two. colliders must therefore hold exactly what the world can hit, apart from
    // layer 2.
    auto check = [&](int rays) {
        for (int i = 0; i < rays; ++i) {
            const Ray ray({between(-5, 45), between(-2, 8), between(-5, 45)},
                          {between(-1, 1), between(-1, 1), between(-1, 1)});
            const float maxDistance = between(1, 60);
            RaycastHit best;
            bool any = false;
            for (Collider* c : colliders) {
                RaycastHit hit;
                // Once something is hit, its distance becomes the limit for the rest, so any later
                // hit is at least as near and can simply replace best. The layer test stands in
                // for the mask, which the collider's own form does not take.
                if (c->gameObject()->layer() != 2 && c->Raycast(ray, hit, any ? best.distance : maxDistance)) {
                    best = hit;
                    any = true;
                }
            }
            RaycastHit hit;
            // Inside a lambda ASSERT returns from the lambda only, so a mismatch ends this round
            // of rays but not the test.
            ASSERT_EQ(Physics::Raycast(ray, hit, maxDistance), any) << "ray " << i;
            if (any) {
                // Compares distances and not colliders, because two shapes that are met at nearly
                // the same distance could be reported either way.
                EXPECT_NEAR(hit.distance, best.distance, 1e-4f) << "ray " << i;
            }
        }
    };
    check(500);
    // Move half of them, disable a quarter, and ask again.
    for (std::size_t i = 0; i < colliders.size(); i += 2)
        colliders[i]->transform()->SetPosition({between(0, 40), between(0, 4), between(0, 40)});
    // Takes indices 1, 5, 9 and so on, which are exactly the 100 spheres. None of them was moved
    // above, since those indices were even.
    for (std::size_t i = 1; i < colliders.size(); i += 4) colliders[i]->SetEnabled(false);
    // Has to follow both loops, because removing entries shifts the indices they rely on. The
    // plain loop then covers the same colliders the world should still offer.
    std::erase_if(colliders, [](Collider* c) { return !c->enabled(); });
    // The generator runs on, so these are 500 new rays against the changed scene.
    check(500);
}

}  // namespace
}  // namespace tolvan::engine::testing
