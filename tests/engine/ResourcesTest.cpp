/*
 * Checks how Resources turns an asset name into text or JSON, which names it refuses and which
 * folders it reads from. The fixture fills a temporary folder and installs it as the content root
 * before each test. Root and streaming path are set through static calls, so a test that changes
 * them has to put them back. A failed load shows twice, as an empty optional and as an error in
 * the captured log.
 */
#include "engine/io/Resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolvan::engine {
namespace {

namespace fs = std::filesystem;
using tolvan::testing::LogCapture;
using tolvan::testing::TempFolder;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("content/Config/Environment.json", R"({"Environment":"Local","Port":8443})");
        folder.Write("content/Config/GameVersion.txt", "1.2.3");
        folder.Write("content/Config/Both.txt", "text wins");
        folder.Write("content/Config/Both.json", "{\"json\":\"wins\"}");
        folder.Write("content/Config/Broken.json", "{\"a\":");
        // Lies one level above the content root, so a name that climbed out with "../" would find
        // a real file instead of coming back empty merely because nothing was there.
        folder.Write("secret.txt", "outside the package");
        Resources::SetContentRoot(folder / "content");
    }
    // Runs before the members are destroyed, so the root stops naming the temporary folder while
    // that folder still exists.
    void TearDown() override { Resources::SetContentRoot({}); }

    TempFolder folder;
    LogCapture log;
};

TEST_F(ResourcesTest, LoadsTextAndJsonByNameWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("Config/GameVersion"), "1.2.3");
    const auto environment = Resources::LoadJson("Config/Environment");
    ASSERT_TRUE(environment.has_value());
    EXPECT_EQ((*environment)["Port"], 8443);
    // A JSON asset is a text asset too.
    EXPECT_EQ(Resources::LoadText("Config/Environment"), R"({"Environment":"Local","Port":8443})");
    EXPECT_TRUE(log.Entries().empty());
}

// Two files share the name Both: a text request takes the .txt one, a JSON request the .json one.
TEST_F(ResourcesTest, ExtensionOrderDependsOnWhatIsAsked) {
    EXPECT_EQ(Resources::LoadText("Config/Both"), "text wins");
    EXPECT_EQ(Resources::LoadJson("Config/Both")->at("json"), "wins");
}

TEST_F(ResourcesTest, MissingOrBrokenAssetsAreLoggedErrorsAndEmpty) {
    EXPECT_FALSE(Resources::LoadText("Config/Nothing").has_value());
    EXPECT_FALSE(Resources::LoadJson("Config/Nothing").has_value());
    EXPECT_FALSE(Resources::LoadJson("Config/Broken").has_value());
    EXPECT_FALSE(Resources::LoadJson("Config/GameVersion").has_value());  // "1.2.3" is no JSON
    // One message per failed load, in call order: 0 and 1 are the missing name asked for as text
    // and as JSON, 2 the truncated file, 3 the version text, which is only counted.
    const auto errors = log.Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("\"Config/Nothing\" not found"));
    EXPECT_THAT(errors[2], ::testing::HasSubstr("\"Config/Broken\" is not valid JSON"));
}

TEST_F(ResourcesTest, NamesAreKeysNotPaths) {
    const std::string absolute = (folder / "secret").string();
    // The explicit length 20 keeps the embedded NUL: 18 characters of name, the NUL and the x.
    // Without it the string would end at the NUL and be a valid name.
    for (const std::string& name :
         {std::string(""), std::string("../secret"), std::string("Config/../../secret"), absolute,
          std::string("./Config/GameVersion"), std::string("Config//GameVersion"), std::string("Config/"),
          std::string("Config\\GameVersion"), std::string("Config/GameVersion\0x", 20), std::string("..")}) {
        SCOPED_TRACE(name);
        // Otherwise the error of an earlier name would satisfy the check for this one.
        log.Clear();
        EXPECT_FALSE(Resources::IsValidAssetName(name));
        EXPECT_FALSE(Resources::LoadText(name).has_value());
        EXPECT_TRUE(log.Contains(LogType::Error, "is not a valid asset path"));
    }
    // Dots are fine inside a longer segment; it is a segment of just "." or ".." that is refused.
    for (const char* name : {"Config/GameVersion", "a", "a.b/c..d", "...x"}) {
        EXPECT_TRUE(Resources::IsValidAssetName(name)) << name;
    }
}

TEST_F(ResourcesTest, DefaultRootIsBesideTheExecutable) {
    Resources::SetContentRoot({});
    EXPECT_EQ(Resources::ContentRoot(), fs::read_symlink("/proc/self/exe").parent_path() / "content");
}

TEST_F(ResourcesTest, StreamingAssetsAreTheBuildsFolderWhenThereIsOneElseThePackage) {
    Resources::SetStreamingAssetsPath({});
    const fs::path besideExecutable = fs::read_symlink("/proc/self/exe").parent_path() / "streaming";
    EXPECT_EQ(Resources::StreamingAssetsPath(),
              fs::is_directory(besideExecutable) ? besideExecutable : folder / "content");
    Resources::SetStreamingAssetsPath(folder / "built");
    EXPECT_EQ(Resources::StreamingAssetsPath(), folder / "built");
    // TearDown resets only the content root, so the streaming path is cleared here.
    Resources::SetStreamingAssetsPath({});
}

}  // namespace
}  // namespace tolvan::engine
