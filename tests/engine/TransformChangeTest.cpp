// Transform change tracking: every way of moving, turning, scaling or re-parenting a transform
// stamps it with a newer version, which is what world-placement caches (colliders) rely on.

#include <functional>
#include <vector>

#include "EngineTestSupport.h"

namespace tolvan::engine::testing {
namespace {

class TransformChangeTest : public EngineTest {};

TEST_F(TransformChangeTest, EveryPlacementChangeStampsANewerVersion) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* object = GameObject::Create("Object");
    Transform* t = object->transform();
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes run in this order on one transform, each starting from where the last one left
    // it, and with values that differ from it. The last entry takes the object off the parent that
    // the entry before it set. A new method that moves a transform belongs in this list.
    const std::vector<Change> changes = {
        {"SetLocalPosition",
         [&] {
             t->SetLocalPosition({1, 2, 3});
         }},
        {"SetPosition",
         [&] {
             t->SetPosition({3, 2, 1});
         }},
        {"SetLocalRotation", [&] { t->SetLocalRotation(Quaternion::Euler(0, 10, 0)); }},
        {"SetRotation", [&] { t->SetRotation(Quaternion::Euler(0, 20, 0)); }},
        {"SetLocalEulerAngles",
         [&] {
             t->SetLocalEulerAngles({0, 30, 0});
         }},
        {"SetEulerAngles",
         [&] {
             t->SetEulerAngles({0, 40, 0});
         }},
        {"SetLocalScale",
         [&] {
             t->SetLocalScale({2, 2, 2});
         }},
        {"SetPositionAndRotation",
         [&] {
             t->SetPositionAndRotation({0, 1, 0}, Quaternion::identity);
         }},
        {"SetWorldPose",
         [&] {
             t->SetWorldPose(Matrix4x4::TRS({1, 0, 0}, Quaternion::identity, {3, 3, 3}));
         }},
        {"Translate",
         [&] {
             t->Translate({0, 0, 1});
         }},
        {"Rotate, self",
         [&] {
             t->Rotate({0, 5, 0});
         }},
        {"Rotate, world",
         [&] {
             t->Rotate({0, 5, 0}, false);
         }},
        {"LookAt",
         [&] {
             t->LookAt({10, 0, 10});
         }},
        {"SetParent, keeping the world placement", [&] { t->SetParent(parent->transform()); }},
        {"SetParent, keeping the local values", [&] { t->SetParent(nullptr, false); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // The counter is shared by all transforms, and a transform's version is taken from it. A
        // version above the earlier count was therefore stamped during this change.
        const std::uint64_t before = Transform::changeCount();
        change.apply();
        // Greater, not exactly one more: a call may stamp more than once, as long as the last
        // stamp is the transform's own.
        EXPECT_GT(t->version(), before);
        EXPECT_EQ(Transform::changeCount(), t->version()) << "the newest change is this one";
    }
    // Taken after the last change, so the two reads are the only calls between this count and the
    // check. A read that stamped a version would make caches rebuild for nothing.
    const std::uint64_t quiet = Transform::changeCount();
    (void)t->position();
    (void)t->localToWorldMatrix();
    EXPECT_EQ(Transform::changeCount(), quiet) << "reading changes nothing";
}

}  // namespace
}  // namespace tolvan::engine::testing
