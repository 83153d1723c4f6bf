// Oriented-box overlaps against every collider kind, world bounds, and colliders carried by
// templates.

#include <algorithm>
#include <cmath>
#include <limits>

#include "PhysicsTestSupport.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Template.h"
#include "support/LogCapture.h"

namespace tolvan::engine::testing {
namespace {

using tolvan::testing::LogCapture;

// Used as one coordinate of a query's centre. NaN compares false with everything, itself included,
// so what the query does with it is judged by the empty result and the logged error.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Compares addresses, so it tells whether this very collider was reported. It stops at the first
// match and cannot notice a collider listed twice; RunCases checks the count for that.
bool Found(const std::vector<Collider*>& found, const Collider* collider) {
    return std::find(found.begin(), found.end(), collider) != found.end();
}

// One query and its expected answer. halfExtents runs from the centre to a face, so 0.5 on each
// axis is a cube with edges of 1. euler is in degrees, and {} leaves the box unturned.
struct OverlapCase {
    const char* what;
    Vector3 center;
    Vector3 halfExtents;
    Vector3 euler;
    bool touches;
};

// The target must be the only collider in reach of the cases, because the result has to hold
// exactly one entry or none. Remove other colliders from the area before calling this.
void RunCases(Collider* target, const std::vector<OverlapCase>& cases) {
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto found = Physics::OverlapBox(c.center, c.halfExtents, Quaternion::Euler(c.euler));
        EXPECT_EQ(Found(found, target), c.touches);
        // Catches what Found cannot: the target reported twice, or a stray collider reported
        // beside it.
        EXPECT_EQ(found.size(), c.touches ? 1u : 0u);
    }
}

TEST_F(PhysicsTest, OverlapBoxAgainstABox) {
    // Turned 45 degrees: its corners reach sqrt(2) along x and z, its faces do not.
    BoxCollider* box = Box({0, 0, 0}, {2, 2, 2});
    // A turn about y moves the corners in x and z but leaves the top at y = 1, so the case above
    // it ends at 1.6 - 0.5 = 1.1 and stays clear.
    box->transform()->SetEulerAngles({0, 45, 0});
    // The corner on the x axis lies at about 1.414. A query box of half size 0.5 centred 0.49
    // further out starts at 1.404 and overlaps; centred 0.51 further out it starts at 1.424 and
    // misses.
    const float r2 = std::sqrt(2.0f);
    RunCases(
        box,
        {
            {"contains it", {0, 0, 0}, {5, 5, 5}, {}, true},
            {"inside it", {0, 0, 0}, {0.1f, 0.1f, 0.1f}, {}, true},
            {"a point inside it", {0.2f, 0.3f, 0}, {0, 0, 0}, {}, true},
            {"over its corner", {r2 + 0.49f, 0, 0}, {0.5f, 0.5f, 0.5f}, {}, true},
            {"just clear of its corner", {r2 + 0.51f, 0, 0}, {0.5f, 0.5f, 0.5f}, {}, false},
            // World boxes overlap here, the turned box does not: only the exact test tells.
            {"beside its face, inside its world box", {1.2f, 0, 1.2f}, {0.2f, 0.2f, 0.2f}, {}, false},
            // Turned like it, 1.51 and 1.4 out along its forward axis (face at 1, box half 0.5).
            {"turned like it, clear of its face", {1.51f / r2, 0, 1.51f / r2}, {0.5f, 0.5f, 0.5f}, {0, 45, 0}, false},
            {"turned like it, over its face", {1.4f / r2, 0, 1.4f / r2}, {0.5f, 0.5f, 0.5f}, {0, 45, 0}, true},
            {"above it", {0, 1.6f, 0}, {0.5f, 0.5f, 0.5f}, {}, false},
        });
}

TEST_F(PhysicsTest, OverlapBoxAgainstASphereAndACapsule) {
    SphereCollider* sphere = Sphere({0, 0, 0}, 1);
    // The nearest point of the query box decides. Near the world box's corner that point is (1, 1,
    // 0), 1.414 from the centre and so outside radius 1. The turned cube at x = 1.5 reaches in to
    // 1.5 - 0.707 = 0.793, well inside.
    RunCases(sphere, {
                         {"around its centre", {0, 0, 0}, {0.1f, 0.1f, 0.1f}, {}, true},
                         {"face close", {1.4f, 0, 0}, {0.5f, 0.5f, 0.5f}, {}, true},
                         // A corner region: inside the world box, outside the ball.
                         {"by its world box's corner", {1.2f, 1.2f, 0}, {0.2f, 0.2f, 0.2f}, {}, false},
                         {"turned so its corner reaches in", {1.5f, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 45, 0}, true},
                     });
    // The capsule goes to the same spot, and a sphere still present would raise the counts
    // RunCases checks. It has to be gone at once, with no simulation step in between.
    Object::DestroyImmediate(sphere->gameObject());

    auto* capsule = Place({0, 0, 0})->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(4);  // segment from y = -1.5 to 1.5
    // Contact counts as overlap: 0.75 - 0.25 is exactly the radius 0.5. By the end's edge the
    // nearest corner is (0.4, 1.9), which is 0.566 from the segment's end at y = 1.5, so it
    // misses. The last two cases put the turned box's edge at x = 0.49 and x = 0.52, either side
    // of the radius.
    RunCases(capsule, {
                          {"across its middle", {0, 0, 0}, {2, 0.1f, 2}, {}, true},
                          {"beside its side", {0.8f, 0, 0}, {0.25f, 0.25f, 0.25f}, {}, false},
                          {"touching its side", {0.75f, 0, 0}, {0.25f, 0.25f, 0.25f}, {}, true},
                          {"over its round end", {0, 2.2f, 0}, {0.25f, 0.25f, 0.25f}, {}, true},
                          {"by its end's edge", {0.5f, 2.0f, 0}, {0.1f, 0.1f, 0.1f}, {}, false},
                          // The box's edge, not a face or a corner, comes nearest.
                          {"an edge into its side",
                           {0.5f + 0.5f * std::sqrt(2.0f) - 0.01f, 0, 0},
                           {0.5f, 0.5f, 0.5f},
                           {0, 45, 0},
                           true},
                          {"an edge just clear of its side",
                           {0.5f + 0.5f * std::sqrt(2.0f) + 0.02f, 0, 0},
                           {0.5f, 0.5f, 0.5f},
                           {0, 45, 0},
                           false},
                      });
}

TEST_F(PhysicsTest, OverlapBoxAgainstMeshTriangles) {
    // The upright quad turned to lie along the diagonal of the xz plane.
    auto* mesh = Place({0, 0, 0}, 0, {0, 45, 0})->AddComponent<MeshCollider>();
    mesh->SetSharedMesh(UprightQuad());
    // A mesh is a surface without a volume, so a box has to cross a triangle. At half size 0.2 the
    // nearest corner is (0.3, 0.3) in x and z and stays in front of the plane; at 0.55 it is
    // (-0.05, -0.05), past the plane. A half extent of zero is valid input, as the flat box shows.
    RunCases(mesh, {
                       {"through the quad", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, {}, true},
                       // (0.5, 0, 0.5) lies 0.707 in front of the plane x + z = 0 the quad lies in.
                       {"in front, inside its world box", {0.5f, 0, 0.5f}, {0.2f, 0.2f, 0.2f}, {}, false},
                       {"reaching the surface", {0.5f, 0, 0.5f}, {0.55f, 0.55f, 0.55f}, {}, true},
                       {"past its top", {0, 1.3f, 0}, {0.2f, 0.2f, 0.2f}, {}, false},
                       {"a flat box cutting through it", {0, 0, 0}, {0.3f, 0.3f, 0}, {}, true},
                   });
}

// Three equal boxes share one place and differ only in layer, so the mask or the enabled flag
// alone explains each change in the count.
TEST_F(PhysicsTest, OverlapBoxMasksAndBadInput) {
    BoxCollider* plain = Box({0, 0, 0});
    BoxCollider* ignored = Box({0, 0, 0}, Vector3::one, 2);
    BoxCollider* ground = Box({0, 0, 0}, Vector3::one, 9);
    auto found = Physics::OverlapBox(Vector3::zero, Vector3::one);
    EXPECT_EQ(found.size(), 2u) << "the default mask skips layer 2";
    EXPECT_FALSE(Found(found, ignored));
    // GetMask sets one bit per layer, here 4 + 512 = 516. Clearing those bits from the full mask
    // leaves plain as the sole candidate.
    found = Physics::OverlapBox(Vector3::zero, Vector3::one, Quaternion::identity,
                                Physics::AllLayers & ~LayerMask::GetMask({2, 9}));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], plain);
    EXPECT_EQ(Physics::OverlapBox(Vector3::zero, Vector3::one, Quaternion::identity, Physics::AllLayers).size(), 3u);
    // The enabled flag counts apart from the mask: with every layer asked for, the count still
    // drops from three to two.
    ground->SetEnabled(false);
    EXPECT_EQ(Physics::OverlapBox(Vector3::zero, Vector3::one, Quaternion::identity, Physics::AllLayers).size(), 2u);

    LogCapture log;
    // Each of the four calls breaks one rule: a NaN centre, a negative half extent, an infinite
    // half extent, and a quaternion of length zero, which describes no rotation. Each must return
    // nothing and log one error.
    EXPECT_TRUE(Physics::OverlapBox({NaN, 0, 0}, Vector3::one).empty());
    EXPECT_TRUE(Physics::OverlapBox(Vector3::zero, {1, -1, 1}).empty());
    EXPECT_TRUE(Physics::OverlapBox(Vector3::zero, {1, Mathf::Infinity, 1}).empty());
    EXPECT_TRUE(Physics::OverlapBox(Vector3::zero, Vector3::one, Quaternion(0, 0, 0, 0)).empty());
    EXPECT_EQ(log.Messages(LogType::Error).size(), 4u);
    // Layer 40 has no bit in a 32-bit mask, so it is left out with an error while layer 0 still
    // yields 1 << 0 = 1. The log count runs on from the four errors above.
    EXPECT_EQ(LayerMask::GetMask({0, 40}), 1);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 5u);
}

TEST_F(PhysicsTest, BoundsFollowThePlacement) {
    BoxCollider* box = Box({1, 2, 3}, {2, 2, 2});
    box->transform()->SetEulerAngles({0, 45, 0});
    const float r2 = std::sqrt(2.0f);
    ExpectNear(box->bounds().center, {1, 2, 3});
    // Half a side of 1 turned by 45 degrees spans cos 45 + sin 45 = sqrt(2) in x and z, while y
    // keeps its 1.
    ExpectNear(box->bounds().extents, {r2, 1, r2});

    SphereCollider* sphere = Sphere({0, 0, 0}, 0.5f);
    sphere->SetCenter({1, 0, 0});
    // The centre offset is scaled per axis, 1 * 2 = 2 in x. The radius takes the largest scale
    // without its sign, 0.5 * 3 = 1.5, so a mirrored axis must not yield a negative extent.
    sphere->transform()->SetLocalScale({2, -3, 1});
    ExpectNear(sphere->bounds().center, {2, 0, 0});
    ExpectNear(sphere->bounds().extents, {1.5f, 1.5f, 1.5f});

    auto* capsule = Place({0, 0, 0})->AddComponent<CapsuleCollider>();
    // Direction 2 is the z axis. With the default radius of 0.5 and height of 2, the long half
    // extent of 1 moves to z.
    capsule->SetDirection(2);
    ExpectNear(capsule->bounds().extents, {0.5f, 0.5f, 1});

    auto* mesh = Place({0, 5, 0}, 0, {}, {3, 1, 1})->AddComponent<MeshCollider>();
    mesh->SetSharedMesh(UprightQuad());
    ExpectNear(mesh->bounds().center, {0, 5, 0});
    // The quad has no thickness, so its z extent is exactly 0 and the bounds must not be padded.
    ExpectNear(mesh->bounds().extents, {3, 1, 0});

    // A collider on an inactive object reports bounds of size zero, not its last ones.
    sphere->gameObject()->SetActive(false);
    EXPECT_EQ(sphere->bounds().size(), Vector3::zero);
}

TEST_F(PhysicsTest, TemplatesCarryCollidersThatQueriesHit) {
    const Template crate = Template::Parse(R"({
        "name": "Crate",
        "components": [{"$type": "Engine.BoxCollider", "center": [0, 1, 0], "size": [2, 2, 2], "isTrigger": true}],
        "children": [
            {"name": "Ball", "transform": {"position": [0, 0, 10]},
             "components": [{"$type": "Engine.SphereCollider", "radius": 2}]},
            {"name": "Post", "transform": {"position": [0, 0, 20]},
             "components": [{"$type": "Engine.CapsuleCollider", "radius": 1, "height": 6, "direction": 0}]},
            {"name": "Panel", "transform": {"position": [0, 0, 30]},
             "components": [{"$type": "Engine.MeshCollider", "sharedMesh": {
                 "name": "Panel", "vertices": [[-1, -1, 0], [-1, 1, 0], [1, 1, 0], [1, -1, 0]],
                 "triangles": [0, 1, 3, 1, 2, 3]}}]},
            {"name": "Off", "transform": {"position": [0, 0, 40]},
             "components": [{"$type": "Engine.BoxCollider", "enabled": false}]}
        ]
    })");
    ASSERT_FALSE(crate.empty());
    // Everything is placed 100 along x, so each child's world position is its template position
    // plus that offset.
    GameObject* copy = crate.Instantiate(Vector3(100, 0, 0), Quaternion::identity);
    ASSERT_NE(copy, nullptr);

    auto* box = copy->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->center(), Vector3(0, 1, 0));
    EXPECT_TRUE(box->isTrigger);
    auto* post = copy->transform()->Find("Post")->GetComponent<CapsuleCollider>();
    ASSERT_NE(post, nullptr);
    // A capsule starts with direction 1 and height 2, so 0 and 6 can only have come from the
    // template.
    EXPECT_EQ(post->direction(), 0);
    EXPECT_EQ(post->height(), 6.0f);

    RaycastHit hit;
    // The box is centred at y = 1 with half size 1, so its top is at 2 and a ray from 5 travels 3.
    // It is marked as a trigger, and the ray reports it all the same.
    ASSERT_TRUE(Physics::Raycast(Vector3(100, 5, 0), Vector3::down, hit));
    EXPECT_EQ(hit.collider.Get(), box);
    EXPECT_FLOAT_EQ(hit.distance, 3);

    struct Case {
        float z;
        const char* object;
        float distance;
    };
    // Rays 0.5 off the centres in x and y, from 5 in front.
    for (const Case& c : {Case{10, "Ball", 5 - std::sqrt(4 - 0.5f)}, Case{20, "Post", 5 - std::sqrt(1 - 0.25f)},
                          Case{30, "Panel", 5}}) {
        SCOPED_TRACE(c.object);
        // The limit of 8 ends the ray 3 behind the child's centre, before the next child 10
        // further on. The ball is 0.5 off in both x and y, which leaves sqrt(4 - 0.5). The post
        // lies along x, so only the y offset shortens its depth, to sqrt(1 - 0.25).
        ASSERT_TRUE(Physics::Raycast(Vector3(100.5f, 0.5f, c.z - 5), Vector3::forward, hit, 8));
        EXPECT_EQ(hit.collider->gameObject()->name(), c.object);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    }
    EXPECT_FALSE(Physics::Raycast(Vector3(100, 0, 35), Vector3::forward, 10)) << "a disabled collider";

    // A copy of the live object is a second set of colliders.
    GameObject* second = Object::Instantiate(copy);
    // Moves the copy 100 away from the first object, so a hit at x = 200 can only come from the
    // second set.
    second->transform()->SetPosition({200, 0, 0});
    ASSERT_TRUE(Physics::Raycast(Vector3(200, 0, 25), Vector3::forward, hit, 10));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Panel");
    // Both panels have the same name; the parent tells which of the two objects was hit.
    EXPECT_EQ(hit.collider->gameObject()->ParentObject(), second);
    EXPECT_TRUE(Physics::Raycast(Vector3(100, 0, 25), Vector3::forward, 10)) << "the original stays";
}

}  // namespace
}  // namespace tolvan::engine::testing
