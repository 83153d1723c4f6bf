// The helpers that walk and change the scene hierarchy: ExtensionMethods (layers, child
// destruction, empty children, paths, null tests), GameObjectUtils, TransformUtils'
// pose setter, ScriptingUtils.InvokeNextFrame and GameObjectActivator.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/ExtensionMethods.h"
#include "core/util/GameObjectActivator.h"
#include "core/util/GameObjectUtils.h"
#include "core/util/ScriptingUtils.h"
#include "core/util/TransformUtils.h"
#include "engine/math/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Player.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using EM = ExtensionMethods;

// Gives a test its own Player, which exists before the first object is made and outlives the test
// body.
class SceneHierarchyTest : public ::testing::Test {
protected:
    // Without a parent the object becomes a root of the scene.
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent != nullptr ? parent->transform() : nullptr);
    }
    // Turns objects into names so that a failed comparison prints something readable. The entries
    // must not be null.
    static std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
        std::vector<std::string> names;
        for (const GameObject* object : objects) {
            names.push_back(object->name());
        }
        return names;
    }

    engine::Player player_;
};

// Root ─ A ─ A1 ─ X (first X, a grandchild of A)
//      │    └ A2
//      └ B ─ X (second X)
//           └ B1 (inactive)
struct Tree {
    GameObject *root, *a, *a1, *a2, *x1, *b, *x2, *b1;
};

TEST_F(SceneHierarchyTest, FindDeepChildSearchesDepthFirstInSiblingOrder) {
    Tree t{};
    t.root = Make("Root");
    // A is made before B and so comes first among the siblings, which the search order below
    // depends on.
    t.a = Make("A", t.root);
    t.a1 = Make("A1", t.a);
    t.x1 = Make("X", t.a1);
    t.a2 = Make("A2", t.a);
    t.b = Make("B", t.root);
    t.x2 = Make("X", t.b);
    t.b1 = Make("B1", t.b);

    // The first X lies three levels down and the second two. A breadth-first search would return
    // the one under B; depth first finishes A's subtree before it looks at B.
    EXPECT_EQ(GameObjectUtils::FindDeepChild(t.root, "X"), t.x1);
    EXPECT_EQ(GameObjectUtils::FindDeepChild(t.b, "X"), t.x2);
    // The Transform overload hands back a Transform, not the GameObject.
    EXPECT_EQ(GameObjectUtils::FindDeepChild(t.root->transform(), "B1"), t.b1->transform());
    EXPECT_EQ(GameObjectUtils::FindDeepChild(t.root, "Missing"), nullptr);

    EXPECT_EQ(GameObjectUtils::FindChild(t.root->transform(), "B"), t.b->transform());
    EXPECT_EQ(GameObjectUtils::FindChild(t.root->transform(), "X"), nullptr);  // direct children only
    EXPECT_EQ(GameObjectUtils::FindChild(t.root->transform(), "b"), nullptr);  // exact name
}

TEST_F(SceneHierarchyTest, ChildListsArePreOrder) {
    GameObject* root = Make("Root");
    GameObject* a = Make("A", root);
    Make("A1", a);
    Make("A2", a);
    GameObject* b = Make("B", root);
    // B1 is inactive and still has to appear in the lists below.
    Make("B1", b)->SetActive(false);

    EXPECT_EQ(Names(GameObjectUtils::GetAllChildGameObjectsDeep(root)),
              (std::vector<std::string>{"Root", "A", "A1", "A2", "B", "B1"}));
    // Passing false leaves out the starting object itself; its descendants stay in the same order.
    EXPECT_EQ(Names(GameObjectUtils::GetAllChildGameObjectsDeep(root, false)),
              (std::vector<std::string>{"A", "A1", "A2", "B", "B1"}));
    // The list starts with an entry to show that the call appends and does not clear. B itself is
    // not added, just its child.
    std::vector<GameObject*> list{root};
    GameObjectUtils::GetAllChildGameObjects(b, list);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Root", "B1"}));
}

TEST_F(SceneHierarchyTest, PathsAndAncestry) {
    GameObject* root = Make("Root");
    GameObject* child = Make("Child", root);
    GameObject* leaf = Make("Leaf", child);
    GameObject* other = Make("Other");

    EXPECT_EQ(GameObjectUtils::GetGameObjectPath(leaf->transform()), "Root/Child/Leaf");
    EXPECT_EQ(GameObjectUtils::GetGameObjectPath(root->transform()), "Root");
    // This path helper joins the names with a bar, while the one above uses a slash.
    EXPECT_EQ(EM::GetHierarchyPath(leaf), "Root|Child|Leaf");
    EXPECT_EQ(EM::GetHierarchyPath(root), "Root");

    // trueIfSame matters when child and parent are the same object. It doesn't make unrelated
    // objects match, as the row with Other shows, and it has no influence on the immediate test,
    // which is false for an object and itself.
    struct Case {
        GameObject* child;
        GameObject* parent;
        bool trueIfSame;
        bool isChild;
        bool isImmediate;
    };
    const Case cases[] = {
        {leaf, root, false, true, false},  {leaf, child, false, true, true}, {child, leaf, false, false, false},
        {leaf, leaf, false, false, false}, {leaf, leaf, true, true, false},  {leaf, other, true, false, false},
        {root, root, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.child->name() + " under " + c.parent->name());
        EXPECT_EQ(GameObjectUtils::IsChildOf(c.child, c.parent, c.trueIfSame), c.isChild);
        // Both overloads are run on the same row, so they can't drift apart.
        EXPECT_EQ(GameObjectUtils::IsChildOf(c.child->transform(), c.parent->transform(), c.trueIfSame), c.isChild);
        EXPECT_EQ(GameObjectUtils::IsImmediateChildOf(c.child, c.parent), c.isImmediate);
    }
}

TEST_F(SceneHierarchyTest, LayersOfSubtrees) {
    GameObject* root = Make("Root");
    GameObject* active = Make("Active", root);
    GameObject* hidden = Make("Hidden", root);
    GameObject* underHidden = Make("UnderHidden", hidden);
    hidden->SetActive(false);

    // By default inactive objects are passed over. UnderHidden was not switched off itself but
    // stays on layer 0 because its parent is inactive.
    EM::SetLayer(root, 5);
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(active->layer(), 5);
    EXPECT_EQ(hidden->layer(), 0);
    EXPECT_EQ(underHidden->layer(), 0);

    // With true the inactive branch is included. The layer number changes from step to step, so a
    // value left from an earlier call can't satisfy a later check.
    EM::SetLayer(root, 16, true);
    for (GameObject* object : {root, active, hidden, underHidden}) {
        EXPECT_EQ(object->layer(), 16) << object->name();
    }

    // This variant has no flag and reaches inactive objects as well.
    GameObjectUtils::SetLayerRecursively(root, 31);
    for (GameObject* object : {root, active, hidden, underHidden}) {
        EXPECT_EQ(object->layer(), 31) << object->name();
    }
}

TEST_F(SceneHierarchyTest, RenderersOfActiveObjectsAreSwitchedTogether) {
    GameObject* root = Make("Root");
    // The two active objects carry different renderer types, so the switch must not be tied to one
    // of them.
    auto* own = root->AddComponent<engine::MeshRenderer>();
    auto* child = Make("Child", root)->AddComponent<engine::SpriteRenderer>();
    GameObject* hidden = Make("Hidden", root);
    auto* inactive = hidden->AddComponent<engine::MeshRenderer>();
    hidden->SetActive(false);

    EM::SetAllRenderersEnabledStateTo(root, false);
    EXPECT_FALSE(own->enabled());
    EXPECT_FALSE(child->enabled());
    EXPECT_TRUE(inactive->enabled()) << "inactive descendants are left as they are";
    EM::SetAllRenderersEnabledStateTo(root, true);
    EXPECT_TRUE(own->enabled());

    testing::LogCapture log;
    // A null object is reported as an error and the call returns.
    EM::SetAllRenderersEnabledStateTo(nullptr, false);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "gameObject is NULL!"));
}

TEST_F(SceneHierarchyTest, DestroyChildrenAtTheEndOfTheFrameOrAtOnce) {
    GameObject* parent = Make("Parent");
    // Handles are used because they turn false once their object is destroyed, while a raw pointer
    // would dangle and could not be tested.
    engine::Handle<GameObject> first = Make("First", parent);
    engine::Handle<GameObject> second = Make("Second", parent);
    engine::Handle<GameObject> grandchild = Make("Grandchild", second.Get());

    EM::DestroyChildren(parent->transform());
    // Deferred: everything still there until the frame ends.
    EXPECT_TRUE(first && second && grandchild);
    // The end of the frame carries out the pending destruction. The grandchild was not a direct
    // target; it goes together with Second.
    player_.Frame();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_FALSE(grandchild);
    EXPECT_EQ(parent->transform()->childCount(), 0);

    engine::Handle<GameObject> third = Make("Third", parent);
    engine::Handle<GameObject> fourth = Make("Fourth", parent);
    // No frame runs here, so the children vanish during the call itself. Two of them are needed:
    // when Third goes, Fourth moves to index 0, and a plain forward loop over the indices would
    // skip it.
    EM::DestroyChildrenImmediate(parent->transform());
    EXPECT_FALSE(third);
    EXPECT_FALSE(fourth);
    EXPECT_EQ(parent->transform()->childCount(), 0);

    // Nothing to destroy is fine.
    EM::DestroyChildren(parent->transform());
    EM::DestroyChildrenImmediate(parent->transform());
    player_.Frame();
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST_F(SceneHierarchyTest, CreateEmptyChildStartsAtTheParentsOrigin) {
    // The parent gets a pose far from the default, so a child that kept its world pose would be
    // caught: a world scale of 1 under a parent scaled by 2 would read as a local scale of 0.5.
    GameObject* parent = Make("Parent");
    parent->transform()->SetPosition(Vector3(3, 4, 5));
    parent->transform()->SetLocalScale(Vector3(2, 2, 2));
    parent->transform()->SetLocalEulerAngles(Vector3(0, 90, 0));

    GameObject* child = EM::CreateEmptyChild(parent, "Child");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->name(), "Child");
    EXPECT_EQ(child->transform()->parent(), parent->transform());
    EXPECT_EQ(child->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(child->transform()->localScale(), Vector3(1, 1, 1));
    // The rotation is compared as an angle with a tolerance, since rounding may keep it from being
    // exactly the identity.
    EXPECT_LT(engine::Quaternion::Angle(child->transform()->localRotation(), engine::Quaternion::identity), 1e-3f);
}

struct Marker : engine::Component {};

TEST_F(SceneHierarchyTest, GetOrAddComponentAndNullTests) {
    GameObject* object = Make("Object");
    Marker* added = EM::GetOrAddComponent<Marker>(object);
    ASSERT_NE(added, nullptr);
    // The second call must find the component added by the first and return the same pointer, not
    // add another.
    EXPECT_EQ(EM::GetOrAddComponent<Marker>(object), added);

    // Two kinds of empty handle: one that was never assigned and one whose object has been
    // destroyed. IsReallyNull is true for the first and false for the second, although the second
    // also tests false as a condition.
    engine::Handle<GameObject> never;
    engine::Handle<GameObject> destroyed = Make("Doomed");
    engine::Object::DestroyImmediate(destroyed.Get());
    EXPECT_TRUE(EM::IsReallyNull(never));
    EXPECT_FALSE(EM::IsReallyNull(destroyed));
    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(EM::IsReallyNull(static_cast<const GameObject*>(nullptr)));
}

TEST_F(SceneHierarchyTest, SetTransformFromAMatrix) {
    GameObject* parent = Make("Parent");
    // The scaled parent separates world from local values. The matrix position is taken as a world
    // position, so (1, 2, 3) has to be read back through position(); the local position under this
    // parent is half of that.
    parent->transform()->SetLocalScale(Vector3(2, 2, 2));
    GameObject* object = Make("Object", parent);
    const engine::Quaternion rotation = engine::Quaternion::Euler(0, 45, 0);
    TransformUtils::SetTransform(object->transform(),
                                 engine::Matrix4x4::TRS(Vector3(1, 2, 3), rotation, Vector3(3, 3, 3)));
    const Vector3 position = object->transform()->position();
    EXPECT_NEAR(position.x, 1.0f, 1e-5f);
    EXPECT_NEAR(position.y, 2.0f, 1e-5f);
    EXPECT_NEAR(position.z, 3.0f, 1e-5f);
    EXPECT_LT(engine::Quaternion::Angle(object->transform()->rotation(), rotation), 0.01f);
    // The matrix's scale lands in the local scale as it stands.
    EXPECT_NEAR(object->transform()->localScale().x, 3.0f, 1e-5f);
}

TEST_F(SceneHierarchyTest, InvokeNextFrameRunsOnceAndRemovesItsShell) {
    int calls = 0;
    ScriptingUtils::InvokeNextFrame([&] { ++calls; });
    // An empty callback is accepted and gets a shell object too, which is why the count below is
    // two.
    ScriptingUtils::InvokeNextFrame(nullptr);
    // Nothing runs inside the call itself; the callback waits for the next frame.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged").size(), 2u);
    EXPECT_NE(GameObject::Find("CoroutineShell"), nullptr);

    player_.Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(GameObject::Find("CoroutineShell"), nullptr);
    // More frames must not run the callback again.
    player_.RunFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneHierarchyTest, GameObjectActivatorSkipsEmptyEntries) {
    // The activator sits on an object outside its own list, so Deactivate does not switch off its
    // host.
    GameObject* host = Make("Host");
    GameObject* lamp = Make("Lamp");
    GameObject* sign = Make("Sign");
    engine::Handle<GameObject> gone = Make("Gone");
    engine::Object::DestroyImmediate(gone.Get());

    auto* activator = host->AddComponent<GameObjectActivator>();
    // The empty entries stand between the two live ones, so Sign is reached only if the loop
    // carries on past both an unassigned handle and a destroyed object.
    activator->gameObjects = {lamp, engine::Handle<GameObject>(), gone, sign};
    activator->Deactivate();
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_FALSE(sign->activeSelf());
    activator->Activate();
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_TRUE(sign->activeSelf());
}

}  // namespace
}  // namespace tolvan
