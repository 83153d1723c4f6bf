// References inside scene descriptions: within a root, and from one root into another with
// "/Root/Child"; built at once (BuildSceneObjects) or by a load.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeBuilder.h"
#include "support/LogCapture.h"

namespace tolvan::engine::testing {
namespace {

using LogCapture = ::tolvan::testing::LogCapture;
using ::testing::ElementsAre;

// A test component with one reference to an object and one to a component, so the same "$path"
// syntax is tried against both kinds of handle. Both handles start out null, which is what a
// reference that fails to resolve leaves behind.
class Pointer : public Component {
public:
    Handle<GameObject> target;
    Handle<Recorder> recorder;
};

class SceneReferencesTest : public EngineTest {
protected:
    // The type has to be registered before a scene naming "Test.Pointer" is built, because
    // descriptions refer to components by that string alone.
    void SetUp() override {
        EngineTest::SetUp();
        TypeRegistry::Register<Pointer>("Test.Pointer")
            .Base<Component>()
            .Field("target", &Pointer::target)
            .Field("recorder", &Pointer::recorder);
        SceneManager::CreateScene("Start");
    }

    // The order of the roots matters: the tests reach Screen, Flow and Other by index. "Local"
    // refers to "Bar" although it has no such child itself, so a path without a leading slash
    // starts at the root holding the component, here "Screen", not at the component's own object.
    static nlohmann::json Scene() {
        return nlohmann::json::parse(R"({"roots": [
            {"name": "Screen", "children": [
                {"name": "Bar", "components": [{"$type": "Test.Recorder", "label": "Bar", "recordUpdates": false}]},
                {"name": "Local", "components": [{"$type": "Test.Pointer", "target": {"$path": "Bar"}}]}]},
            {"name": "Flow", "components": [
                {"$type": "Test.Pointer", "target": {"$path": "/Screen"}, "recorder": {"$path": "/Screen/Bar"}}]},
            {"name": "Other", "children": [{"name": "Bar"}]}]})");
    }

    // The path starts below the root and leaves out the root's own name. A missing object gives
    // null, so callers that go straight on to GetComponent rely on the fixed tree in Scene().
    static GameObject* Child(GameObject* root, const std::string& path) {
        Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
};

TEST_F(SceneReferencesTest, ReferencesResolveWithinTheirRootAndAcrossRoots) {
    // Must exist before the build, since the check for an empty error list covers messages logged
    // while it runs.
    LogCapture log;
    std::vector<GameObject*> roots = SceneManager::BuildSceneObjects(Scene());
    ASSERT_EQ(roots.size(), 3u);
    GameObject* screen = roots[0];
    // A root-relative path belongs to its own root, even though "Other" (built later) has a
    // "Bar" too.
    EXPECT_EQ(Child(screen, "Local")->GetComponent<Pointer>()->target.Get(), Child(screen, "Bar"));
    auto* flow = roots[1]->GetComponent<Pointer>();
    EXPECT_EQ(flow->target.Get(), screen);
    // "/Screen/Bar" names an object, yet the field receives that object's Recorder: the handle's
    // type decides what is taken from the object found.
    EXPECT_EQ(flow->recorder.Get(), Child(screen, "Bar")->GetComponent<Recorder>());
    EXPECT_TRUE(log.Messages(LogType::Error).empty()) << log.Output();
    EXPECT_EQ(roots[0]->scene(), SceneManager::GetActiveScene());
}

TEST_F(SceneReferencesTest, ASceneLoadResolvesTheSameWay) {
    SceneRegistry::Instance().Register("Login", Scene());
    // Additive loading leaves the "Start" scene in place, so the loaded roots are fetched through
    // the scene named "Login".
    auto operation = SceneManager::LoadSceneAsync("Login", LoadSceneMode::Additive);
    // The load advances only as frames are stepped. The limit of 10 turns a load that never
    // finishes into a failed assertion below instead of a hang.
    for (int i = 0; i < 10 && !operation->isDone(); ++i) Step();
    std::vector<GameObject*> roots = SceneManager::GetSceneByName("Login").GetRootGameObjects();
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(Child(roots[0], "Local")->GetComponent<Pointer>()->target.Get(), Child(roots[0], "Bar"));
    EXPECT_EQ(roots[1]->GetComponent<Pointer>()->recorder.Get(), Child(roots[0], "Bar")->GetComponent<Recorder>());
    // The registry is shared by the whole process, so the entry would otherwise still be there for
    // later tests.
    SceneRegistry::Instance().Remove("Login");
}

TEST_F(SceneReferencesTest, PickedRootsOnlyAndBadReferencesAreLogged) {
    LogCapture log;
    // Without "Screen" the flow's references have nothing to point at.
    std::vector<GameObject*> roots =
        SceneManager::BuildSceneObjects(Scene(), [](const nlohmann::json& root) { return root["name"] != "Screen"; });
    // The filter keeps the roots it returns true for, and the result closes up: Flow moves from
    // index 1 to 0.
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name(), "Flow");
    // A failed reference does not stop the build. The object and its component exist, and the
    // handle reads as never set rather than as destroyed.
    EXPECT_TRUE(roots[0]->GetComponent<Pointer>()->target.IsReallyNull());
    EXPECT_TRUE(log.Contains(LogType::Error, "no object at \"/Screen\" in the scene"));
    EXPECT_TRUE(log.Contains(LogType::Error, "no object at \"/Screen/Bar\" in the scene"));

    // Dropping the earlier messages makes sure the next check is met by the template alone.
    log.Clear();
    // A template is no scene: "/..." has no roots to name.
    Template lone(nlohmann::json::parse(
        R"({"name": "Lone", "components": [{"$type": "Test.Pointer", "target": {"$path": "/Lone"}}]})"));
    GameObject* copy = lone.Instantiate();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetComponent<Pointer>()->target.IsReallyNull());
    EXPECT_TRUE(log.Contains(LogType::Error, "names a scene root, but no scene is being built"));

    log.Clear();
    // A description without "roots" gives an empty result and a logged error, not an exception.
    EXPECT_TRUE(SceneManager::BuildSceneObjects(nlohmann::json::parse(R"({"objects": []})")).empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "has no list of root objects"));
}

TEST_F(SceneReferencesTest, ActiveRootsWakeInOrderInactiveOnesWait) {
    TakeJournal();
    SceneManager::BuildSceneObjects(nlohmann::json::parse(R"({"roots": [
        {"name": "First", "components": [{"$type": "Test.Recorder", "label": "First", "recordUpdates": false}]},
        {"name": "Second", "active": false, "components": [{"$type": "Test.Recorder", "label": "Second"}]},
        {"name": "Third", "components": [{"$type": "Test.Recorder", "label": "Third", "recordUpdates": false}]}]})"));
    // No frame has been stepped, so these calls all happened inside BuildSceneObjects. Each active
    // root gets Awake and OnEnable before the next one wakes, and "Second" adds nothing while
    // inactive.
    EXPECT_THAT(TakeJournal(), ElementsAre("First.Awake", "First.OnEnable", "Third.Awake", "Third.OnEnable"));
}

}  // namespace
}  // namespace tolvan::engine::testing
