// The small static helpers around the asset bundles: the configurations offered to the
// authoring tools, the folder and index names of a content version, the platform folder.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/config/GameVersion.h"
#include "support/LogCapture.h"
#include "world/assets/AssetBundleCacheHelper.h"
#include "world/assets/AssetBundleConfig.h"
#include "world/assets/AssetBundleHelper.h"
#include "world/assets/PlatformHelper.h"

namespace tolvan {
namespace {

// Gives the version the remote configurations are expected to carry. The 9 is the length of
// "-SNAPSHOT", so "1.2.0-SNAPSHOT" would become "1.2.0-QA" and anything after the suffix would
// stay. A version without that suffix comes back unchanged, and then local and remote rows expect
// the same string.
std::string QaVersion() {
    std::string version = GameVersion::GetVersion();
    if (const auto at = version.find("-SNAPSHOT"); at != std::string::npos) version.replace(at, 9, "-QA");
    return version;
}

TEST(AssetHelpersTest, DefaultConfigsAreTheSevenToolChoicesInOrder) {
    struct Expected {
        const char* name;
        bool useBundles;
        bool isLocalPath;
        const char* pathOrPrefix;
        std::string version;
    };
    const std::string version = GameVersion::GetVersion();
    // Row order is part of the check, because the loop compares by index. The first row expects an
    // empty path and an empty version, since it uses no bundles at all. Local rows expect a folder
    // path ending in a slash, remote rows only the bare platform word.
    const std::vector<Expected> expected = {
        {"No Bundles (AssetDatabase)", false, false, "", ""},
        {"Local Bundles (android)", true, true, "AssetBundles/android/", version},
        {"Local Bundles (windows)", true, true, "AssetBundles/windows/", version},
        {"Local Bundles (webgl)", true, true, "AssetBundles/webgl/", version},
        {"Remote Bundles (android)", true, false, "android", QaVersion()},
        {"Remote Bundles (windows)", true, false, "windows", QaVersion()},
        {"Remote Bundles (webgl)", true, false, "webgl", QaVersion()},
    };
    const std::vector<AssetBundleConfig>& configs = AssetBundleConfig::DefaultConfigs();
    // Has to stop the test when the counts differ: the loop below indexes configs up to the size
    // of the expected list and would read past the end of a shorter one.
    ASSERT_EQ(configs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(configs[i].Name, expected[i].name);
        EXPECT_EQ(configs[i].UseAssetBundles, expected[i].useBundles);
        EXPECT_EQ(configs[i].IsLocalPath, expected[i].isLocalPath);
        EXPECT_EQ(configs[i].LocalAssetBundlePathOrPrefix, expected[i].pathOrPrefix);
        EXPECT_EQ(configs[i].VersionString, expected[i].version);
    }
    EXPECT_EQ(AssetBundleConfig::Get().Name, "Default") << "the running game never takes a tool's choice";
}

// The folder name is built from the version in the active configuration, so it changes with that
// version. The bool argument makes no difference to the result, while the index file has one fixed
// name for all versions.
TEST(AssetHelpersTest, TheBundleFolderAndIndexNamesFollowTheContentVersion) {
    EXPECT_EQ(AssetBundleHelper::GetAssetBundleDirectory(), "bundle_" + AssetBundleConfig::Get().VersionString);
    EXPECT_EQ(AssetBundleHelper::GetAssetBundleDirectory(true), AssetBundleHelper::GetAssetBundleDirectory(false));
    EXPECT_EQ(AssetBundleHelper::GetAssetBundleJSONFilename(), "assetbundles.json");
}

TEST(AssetHelpersTest, EachPlayerHasItsFolderAndThisClientNone) {
    using Platform = PlatformHelper::RuntimePlatform;
    const std::vector<std::pair<Platform, std::string>> cases = {
        {Platform::Android, "android/"}, {Platform::WindowsPlayer, "windows/"}, {Platform::IPhonePlayer, "ios/"},
        {Platform::WebGLPlayer, "webgl/"}, {Platform::Other, ""},
    };
    for (const auto& [platform, folder] : cases) {
        EXPECT_EQ(PlatformHelper::GetAssetBundleSubfolderPathByRuntimePlatform(platform), folder);
    }
    // Without an argument the helper picks the platform itself, and for the process running this
    // test the answer is the same empty string as for Other.
    EXPECT_EQ(PlatformHelper::GetAssetBundleSubfolderPathByRuntimePlatform(), "");
}

// The check is expected to write exactly one ordinary log line, no warning or error beside it. The
// message is compared in full, so changing its wording in the helper means changing it here too.
TEST(AssetHelpersTest, TheCacheCheckOnlyReportsTheCacheValid) {
    testing::LogCapture log;
    AssetBundleCacheHelper::CheckAssetbundleCache();
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "Cache valid. TODO: Wipe on minor releases. (Not for hotfixes)!");
    EXPECT_EQ(log.Entries()[0].type, engine::LogType::Log);
}

}  // namespace
}  // namespace tolvan
