// Scenes from the app package: "Scenes/<name>" in the content folder, and never anything
// outside it.

#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "EngineTestSupport.h"
#include "engine/io/Resources.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolvan::engine::testing {
namespace {

using LogCapture = ::tolvan::testing::LogCapture;

// Gives each test its own content folder with two good scenes, plus two well-formed files outside
// "Scenes" that must stay out of reach. The content root and the list of scene sources are shared
// state, so TearDown clears both before the base class shuts down.
class ContentSceneSourceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The content root is a folder inside the temp folder, so a file beside it is
        // "outside the package".
        Resources::SetContentRoot(folder / "content");
        folder.Write("content/Scenes/Farm.json",
                     R"({"roots": [{"name": "Barn", "components": [{"$type": "Test.Recorder", "label": "Barn"}]}]})");
        folder.Write("content/Scenes/Zones/Meadow.json", R"([{"name": "Meadow"}])");
        folder.Write("content/Config/Environment.json", R"({"roots": []})");
        // Seen from content/Scenes, "../../Scenes/Outside" leads exactly here. Because the file
        // exists and is well formed, a refusal can only come from the name.
        folder.Write("Scenes/Outside.json", R"({"roots": []})");
    }
    void TearDown() override {
        SceneManager::ClearSceneSources();
        Resources::SetContentRoot({});
        EngineTest::TearDown();
    }

    ::tolvan::testing::TempFolder folder;
    ContentSceneSource source;
};

TEST_F(ContentSceneSourceTest, FindsScenesByNameInTheScenesFolder) {
    LogCapture log;
    std::optional<nlohmann::json> farm = source.FindScene("Farm");
    ASSERT_TRUE(farm.has_value());
    EXPECT_EQ((*farm)["roots"][0]["name"], "Barn");
    std::optional<nlohmann::json> meadow = source.FindScene("Zones/Meadow");
    ASSERT_TRUE(meadow.has_value());
    EXPECT_TRUE(meadow->is_array()) << "a bare list of roots is a description too";
    // Not there is not this source's business: another source may have it.
    EXPECT_FALSE(source.FindScene("Nowhere").has_value());
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
}

TEST_F(ContentSceneSourceTest, RefusesNamesThatLeaveTheScenesFolderOrTheContent) {
    // Several of these would resolve to real files: "Zones/../Farm" and "./Farm" both end at
    // Farm.json, inside the allowed folder. They are refused all the same, so the rule is about
    // how a name is spelled and not only about where it leads.
    const char* const names[] = {"../Scenes/Outside",
                                 "../../Scenes/Outside",
                                 "../Config/Environment",
                                 "/etc/passwd",
                                 "Zones/../Farm",
                                 "./Farm",
                                 "Zones\\Meadow",
                                 "Farm/",
                                 ""};
    for (const char* name : names) {
        // A new capture for each name, so an error logged for an earlier name cannot satisfy this
        // check.
        LogCapture log;
        EXPECT_FALSE(source.FindScene(name).has_value()) << name;
        EXPECT_TRUE(log.Contains(LogType::Error, "is not a valid scene name")) << name;
    }
}

TEST_F(ContentSceneSourceTest, BrokenFilesAreLoggedAndNotFound) {
    // `error` is a fragment of the message expected for that file. The first case fails in the
    // parser; the others are valid JSON of the wrong shape, down to a bare number.
    struct Case {
        const char* file;
        const char* contents;
        const char* error;
    };
    const Case cases[] = {
        {"NotJson", "{\"roots\": [", "is not valid JSON"},
        {"NoRoots", R"({"objects": []})", "has no list of root objects"},
        {"RootsNotAList", R"({"roots": {"name": "Barn"}})", "has no list of root objects"},
        {"Number", "42", "has no list of root objects"},
    };
    for (const Case& c : cases) {
        // Written into the Scenes folder under a valid name, so the lookup gets as far as reading
        // the contents.
        folder.Write(std::string("content/Scenes/") + c.file + ".json", c.contents);
        LogCapture log;
        EXPECT_FALSE(source.FindScene(c.file).has_value()) << c.file;
        EXPECT_TRUE(log.Contains(LogType::Error, c.error)) << c.file << ": " << log.Output();
    }
}

TEST_F(ContentSceneSourceTest, TheSceneManagerLoadsContentScenes) {
    SceneManager::CreateScene("Start");
    SceneManager::AddSceneSource(std::make_shared<ContentSceneSource>());
    auto operation = SceneManager::LoadSceneAsync("Farm", LoadSceneMode::Additive);
    // Loading advances with the engine's frames. The limit of ten turns a load that never finishes
    // into a failed check instead of an endless loop.
    for (int i = 0; i < 10 && !operation->isDone(); ++i) Step();
    ASSERT_TRUE(operation->isDone());
    EXPECT_FALSE(operation->failed());
    Scene farm = SceneManager::GetSceneByName("Farm");
    ASSERT_TRUE(farm.IsValid());
    ASSERT_EQ(farm.rootCount(), 1);
    EXPECT_EQ(farm.GetRootGameObjects()[0]->name(), "Barn");

    LogCapture log;
    // The operation has already failed when it is returned, without a Step. The source only
    // reports that it found nothing; the manager then logs its own error once no source has the
    // scene.
    EXPECT_TRUE(SceneManager::LoadSceneAsync("../Scenes/Outside", LoadSceneMode::Additive)->failed());
    EXPECT_TRUE(log.Contains(LogType::Error, "is not known to any scene source"));
}

}  // namespace
}  // namespace tolvan::engine::testing
