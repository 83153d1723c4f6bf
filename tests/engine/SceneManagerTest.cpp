// Scene loading and unloading over frames, the active scene, and the persistent scene.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "EngineTestSupport.h"
#include "engine/scene/SceneManager.h"
#include "support/LogCapture.h"

namespace tolvan::engine::testing {
namespace {

using ::testing::ElementsAre;

// Loads and unloads scenes through operations that complete while the test steps the player, and
// checks what becomes of their objects, the active scene and the scene list. SetUp fills the
// shared registry with two scenes given as JSON and creates "Start", so a test begins with one
// scene loaded. Recorder components write their lifecycle calls to a journal; TakeJournal returns
// and empties it, so a later call shows only what came after.
class SceneManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The registry is one shared instance, so it is emptied first and holds just the scenes
        // registered here.
        SceneRegistry::Instance().Clear();
        SceneRegistry::Instance().Register("Farm", nlohmann::json::parse(R"({"roots": [
            {"name": "Barn", "components": [{"$type": "Test.Recorder", "label": "Barn", "recordUpdates": false}],
             "children": [{"name": "Door", "components": [{"$type": "Test.Recorder", "label": "Door", "recordUpdates": false}]}]},
            {"name": "Field", "components": [{"$type": "Test.Recorder", "label": "Field", "recordUpdates": false}]}]})"));
        SceneRegistry::Instance().Register("CharacterUI", nlohmann::json::parse(R"({"roots": [
            {"name": "Mannequin", "components": [{"$type": "Test.Recorder", "label": "Mannequin", "recordUpdates": false}]}]})"));
        // Collects the names in the order the unloads are reported, which the tests compare with
        // the expected sequence.
        SceneManager::AddSceneUnloadedListener([this](const std::string& name) { unloaded.push_back(name); });
        start = SceneManager::CreateScene("Start");
    }

    Scene start;
    std::vector<std::string> unloaded;
};

TEST_F(SceneManagerTest, AdditiveLoadReportsProgressAndCompletesOverFrames) {
    auto operation = SceneManager::LoadSceneAsync("Farm", LoadSceneMode::Additive);
    ASSERT_NE(operation, nullptr);
    std::vector<float> progress{operation->progress()};
    bool callbackRan = false;
    // Stores isDone() instead of plain true, so the test also proves that the operation already
    // counts as done when its callback runs.
    operation->OnCompleted([&](AsyncOperation& op) { callbackRan = op.isDone(); });
    int frames = 0;
    while (!operation->isDone() && frames < 10) {
        // The scene must not show up as loaded while the operation is still under way, even at a
        // progress of 0.6.
        EXPECT_FALSE(SceneManager::IsSceneLoaded("Farm"));
        Step();
        ++frames;
        progress.push_back(operation->progress());
    }
    EXPECT_EQ(frames, 3);
    EXPECT_THAT(progress,
                ElementsAre(0.0f, ::testing::FloatNear(0.3f, 1e-6f), ::testing::FloatNear(0.6f, 1e-6f), 1.0f));
    EXPECT_TRUE(callbackRan);
    EXPECT_FALSE(operation->failed());
    // Awake and OnEnable run object by object, a parent before its child and a root with its
    // children before the next root. Start follows only in the next frame.
    EXPECT_THAT(TakeJournal(), ElementsAre("Barn.Awake", "Barn.OnEnable", "Door.Awake", "Door.OnEnable", "Field.Awake",
                                           "Field.OnEnable"));
    Scene farm = SceneManager::GetSceneByName("Farm");
    ASSERT_TRUE(farm.IsValid());
    EXPECT_EQ(farm.rootCount(), 2);
    EXPECT_EQ(farm.GetRootGameObjects()[0]->name(), "Barn") << "scene roots are not clones";
    EXPECT_EQ(SceneManager::GetActiveScene(), start) << "an additive load leaves the active scene";
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_TRUE(start.IsValid());
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("Barn.Start", "Door.Start", "Field.Start"));
}

TEST_F(SceneManagerTest, SingleLoadDestroysEveryOtherSceneButThePersistentOne) {
    GameObject* kept = GameObject::Create("Kept");
    kept->AddComponent<Recorder>()->recordUpdates = false;
    // Moves the object to the persistent scene, which a single load spares and which sceneCount
    // leaves out: the count below is 1, for Farm alone.
    Object::DontDestroyOnLoad(kept);
    GameObject* lost = GameObject::Create("Lost");
    lost->AddComponent<Recorder>()->recordUpdates = false;
    // A raw pointer could not tell that the object is gone; the handle turns false once it is
    // destroyed.
    Handle<GameObject> lostHandle = lost;
    SceneManager::LoadSceneAsync("CharacterUI", LoadSceneMode::Additive);
    player->RunFrames(4);  // loaded, then started
    TakeJournal();

    auto operation = SceneManager::LoadSceneAsync("Farm", LoadSceneMode::Single);
    player->RunUntil([&] { return operation->isDone(); }, 10);
    EXPECT_THAT(unloaded, ElementsAre("Start", "CharacterUI"));
    EXPECT_FALSE(lostHandle);
    EXPECT_TRUE(Handle<GameObject>(kept));
    EXPECT_TRUE(kept->scene().isPersistent());
    EXPECT_FALSE(start.IsValid());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Farm");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("Kept"), kept);
    const auto journal = TakeJournal();
    // Only the presence of these entries is required, not their order or the absence of others;
    // that Kept survived is checked separately.
    EXPECT_THAT(journal,
                ::testing::IsSupersetOf({"Lost.OnDisable", "Lost.OnDestroy", "Mannequin.OnDestroy", "Barn.Awake"}));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Kept.OnDestroy"), 0);
}

TEST_F(SceneManagerTest, UnloadReportsTheNameAndNewRootsGoToTheActiveScene) {
    SceneManager::LoadSceneAsync("Farm", LoadSceneMode::Additive);
    // Three frames are what an additive load takes, as the first test shows.
    player->RunFrames(3);
    Scene farm = SceneManager::GetSceneByName("Farm");
    EXPECT_TRUE(SceneManager::SetActiveScene(farm));
    GameObject* created = GameObject::Create("New");
    EXPECT_EQ(created->scene(), farm);
    Handle<GameObject> handle = created;

    auto operation = SceneManager::UnloadSceneAsync("Farm");
    EXPECT_FALSE(operation->isDone());
    EXPECT_TRUE(handle) << "objects live until the operation completes";
    Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_THAT(unloaded, ElementsAre("Farm"));
    EXPECT_FALSE(handle);
    // The unloaded scene was the active one, so the role has to pass to the scene that is left.
    EXPECT_EQ(SceneManager::GetActiveScene(), start);
}

TEST_F(SceneManagerTest, FailuresAreLoggedAndReportedOnTheOperation) {
    ::tolvan::testing::LogCapture log;
    // A failed request returns an operation that is already done and marked as failed, not a null
    // pointer, so callers can query it as usual.
    auto unknown = SceneManager::LoadSceneAsync("Nowhere", LoadSceneMode::Additive);
    EXPECT_TRUE(unknown->isDone());
    EXPECT_TRUE(unknown->failed());
    // Farm is registered but was never loaded, which is a different failure from an unknown name.
    auto notLoaded = SceneManager::UnloadSceneAsync("Farm");
    EXPECT_TRUE(notLoaded->failed());
    auto last = SceneManager::UnloadSceneAsync("Start");
    EXPECT_TRUE(last->failed()) << "the last loaded scene stays";
    // One error for each of the three requests. The call below comes after the count, so the test
    // does not say whether it logs anything.
    EXPECT_EQ(log.Messages(LogType::Error).size(), 3u);
    EXPECT_FALSE(SceneManager::SetActiveScene(Scene()));
}

TEST_F(SceneManagerTest, ScenesFromAnAddedSource) {
    struct Source : ISceneSource {
        std::optional<nlohmann::json> FindScene(std::string_view name) override {
            if (name != "Bundled") return std::nullopt;
            // The roots come as a bare array here, without the "roots" object around them that the
            // registered scenes use.
            return nlohmann::json::parse(R"([{"name": "FromBundle"}])");
        }
    };
    SceneManager::AddSceneSource(std::make_shared<Source>());
    auto operation = SceneManager::LoadSceneAsync("Bundled", LoadSceneMode::Additive);
    player->RunFrames(3);
    ASSERT_TRUE(operation->isDone());
    EXPECT_NE(GameObject::Find("FromBundle"), nullptr);
    auto unused = SceneManager::UnloadUnusedAssets();
    int released = 0;
    // Added after the request but before the step, and still called once: the handlers run when
    // the operation completes, not when it is requested.
    SceneManager::AddUnusedAssetsHandler([&] { ++released; });
    Step();
    EXPECT_TRUE(unused->isDone());
    EXPECT_EQ(released, 1);
}

}  // namespace
}  // namespace tolvan::engine::testing
