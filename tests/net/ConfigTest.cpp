// The build environment, its overrides and the small configuration holders.

#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/io/Resources.h"
#include "net/config/BuildEnvironmentData.h"
#include "world/assets/BundledAssetStage.h"
#include "net/config/GameServerAddress.h"
#include "net/config/GameServerConfig.h"
#include "net/config/GameVersion.h"
#include "net/config/NetworkConfig.h"
#include "net/config/TolvanPaths.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolvan {
namespace {

using engine::LogType;

// The content root and the GameServerConfig overrides are process-wide, so this fixture sets up
// the root for each case and puts both back afterwards. Cases that touch either one belong on this
// fixture, while plain TEST cases must not depend on them.
class ConfigTest : public ::testing::Test {
protected:
    // The folder member is constructed before this body runs, so its path is already valid here
    // although it is declared further down.
    ConfigTest() { engine::Resources::SetContentRoot(folder.Path()); }
    ~ConfigTest() override {
        // This body runs before the folder member is destroyed, so the root is let go while the
        // directory still exists.
        engine::Resources::SetContentRoot({});
        // Without this a host or port set in one case would still win over the fallback passed to
        // a getter in a later case of the same process.
        GameServerConfig::Reset();
    }
    testing::TempFolder folder;
};

// Each field has a value of its own, such as port 443 for the game and 8443 for authentication, so
// two swapped fields fail the comparison. Enumerations are written as names at the top level and
// as numbers in the nested object, which makes one load cover both spellings.
const char* kEnvironment = R"({
  "Environment": "Staging", "ProjectId": 12, "NetworkLayer": "WebSocketSecure", "GamePath": "/game",
  "Host": "game.example", "Port": 443, "AuthenticationHost": "status.example", "AuthenticationPath": "/unused",
  "AuthenticationPort": 8443, "AuthenticationProtocol": "https", "AlwaysNewAccount": true,
  "StaticDeviceId": "static-id", "AuthenticationToken": "secret-token", "AnalyticsHashSecret": "hash-secret",
  "AlternativeEnvironmentData": {"Environment": 4, "NetworkLayer": 1, "Host": "alt.example", "Port": 1337}
})";

TEST_F(ConfigTest, EnvironmentAssetBecomesNetworkConfigFieldByField) {
    folder.Write("Config/Environment.json", kEnvironment);
    const auto data = BuildEnvironmentData::LoadFromResources();
    // Stops the case here when loading fails, since the lines below dereference the optional.
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Environment, BuildEnvironment::Staging);
    EXPECT_EQ(data->ProjectId, 12);
    ASSERT_TRUE(data->AlternativeEnvironmentData);
    // The nested object holds the number 4 here, which has to read as the same enumerator that a
    // name would give.
    EXPECT_EQ(data->AlternativeEnvironmentData->Environment, BuildEnvironment::Localhost);
    EXPECT_EQ(data->AlternativeEnvironmentData->Host, "alt.example");

    // The config takes the top-level values even though an alternative is present: the host is
    // game.example, not alt.example.
    const NetworkConfig config(*data);
    EXPECT_TRUE(config.AlwaysNewAccount);
    EXPECT_EQ(config.NetworkLayer, NetworkLayerTypes::WebSocketSecure);
    EXPECT_EQ(config.Host, "game.example");
    EXPECT_EQ(config.StaticDeviceId, "static-id");
    EXPECT_EQ(config.Port, 443);
    EXPECT_EQ(config.GamePath, "/game");
    EXPECT_EQ(config.AuthenticationProtocol, "https");
    EXPECT_EQ(config.AuthenticationHost, "status.example");
    EXPECT_EQ(config.AuthenticationPort, 8443);
    EXPECT_EQ(config.AuthenticationPath, "/unused");
    EXPECT_EQ(config.AuthenticationToken, "secret-token");
}

// A file that cannot be converted gives an empty result plus an error that names the offending
// field. The message must not quote the document, because the other fields of the same file can
// hold secrets.
TEST_F(ConfigTest, MalformedEnvironmentIsLoggedWithoutItsValues) {
    testing::LogCapture log;
    // The token is a number where text is expected. The hash secret beside it is valid, so finding
    // its text in the log would mean that the content had been printed.
    folder.Write("Config/Environment.json", R"({"AuthenticationToken": 5, "AnalyticsHashSecret": "hash-secret"})");
    EXPECT_FALSE(BuildEnvironmentData::LoadFromResources());
    EXPECT_TRUE(log.Contains(LogType::Error, "AuthenticationToken"));
    EXPECT_FALSE(log.AnyContains("hash-secret"));

    // Here the type is right but the text names no network layer. An unknown name fails the whole
    // load instead of falling back to a default layer.
    folder.Write("Config/Environment.json", R"({"NetworkLayer": "Carrier pigeon"})");
    EXPECT_FALSE(BuildEnvironmentData::LoadFromResources());
    EXPECT_TRUE(log.Contains(LogType::Error, "NetworkLayer"));
}

TEST_F(ConfigTest, PackagedEnvironmentPointsAtLoopbackWithoutSecrets) {
    // Three parent steps lead from tests/net/ConfigTest.cpp over tests/net and tests to the
    // project root. Moving this file to another depth means changing their number. The call
    // replaces the temporary root that the fixture set.
    engine::Resources::SetContentRoot(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                                      "content");
    const auto data = BuildEnvironmentData::LoadFromResources();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Environment, BuildEnvironment::Localhost);
    EXPECT_EQ(data->NetworkLayer, NetworkLayerTypes::WebSocket);
    EXPECT_EQ(data->Host, "127.0.0.1");
    EXPECT_EQ(data->AuthenticationHost, "127.0.0.1");
    // These four fields have to stay empty in the content folder, so a value filled in there for a
    // local run makes this case fail.
    EXPECT_TRUE(data->AuthenticationToken.empty());
    EXPECT_TRUE(data->StaticDeviceId.empty());
    EXPECT_TRUE(data->AnalyticsHashSecret.empty());
    EXPECT_TRUE(data->AttributionDevKey.empty());
}

TEST(NetworkConfigTest, FinalHostString) {
    struct Case {
        NetworkLayerTypes layer;
        std::string path;
        std::string expected;
    };
    const Case cases[] = {
        {NetworkLayerTypes::TcpSocket, "/game", "h.example"},
        {NetworkLayerTypes::WebSocket, "/game", "ws://h.example:1337/game"},
        {NetworkLayerTypes::WebSocket, "", "ws://h.example:1337"},
        {NetworkLayerTypes::WebSocketSecure, "/g", "wss://h.example:1337/g"},
        {static_cast<NetworkLayerTypes>(9), "", "-Unsupported Network Layer-"},
    };
    for (const Case& c : cases) {
        NetworkConfig config;
        config.NetworkLayer = c.layer;
        config.Host = "h.example";
        config.Port = 1337;
        config.GamePath = c.path;
        // The layer is printed as a number because the last case has no enumerator to name.
        EXPECT_EQ(config.GetFinalHostString(), c.expected) << static_cast<int>(c.layer) << " " << c.path;
    }
}

// Every getter takes the configured value as its argument and returns it unless an override is
// set, so callers can pass their config through without asking first.
TEST_F(ConfigTest, OverridesReplaceOnlyWhatIsSet) {
    EXPECT_EQ(GameServerConfig::GetCustomGameHost("a"), "a");
    EXPECT_EQ(GameServerConfig::GetCustomGamePort(7), 7);
    // This getter takes an enumerator but returns its name as text, for the fallback as well as
    // for an override.
    EXPECT_EQ(GameServerConfig::GetCustomNetworkLayer(NetworkLayerTypes::TcpSocket), "TcpSocket");
    GameServerConfig::SetCustomGamePort(0);  // 0 is "not set"
    EXPECT_EQ(GameServerConfig::GetCustomGamePort(7), 7);
    GameServerConfig::SetCustomGameHost("b");
    GameServerConfig::SetCustomAuthPort(9);
    GameServerConfig::SetCustomNetworkLayer(NetworkLayerTypes::WebSocketSecure);
    EXPECT_EQ(GameServerConfig::GetCustomGameHost("a"), "b");
    EXPECT_EQ(GameServerConfig::GetCustomAuthPort(8), 9);
    // Setting the authentication port leaves the authentication host and protocol on their
    // fallbacks, as each override stands alone.
    EXPECT_EQ(GameServerConfig::GetCustomAuthHost("h"), "h");
    EXPECT_EQ(GameServerConfig::GetCustomAuthProtocol("http"), "http");
    EXPECT_EQ(GameServerConfig::GetCustomNetworkLayer(NetworkLayerTypes::TcpSocket), "WebSocketSecure");
}

// The short constructor takes neither a layer nor a separate authentication address: the layer
// becomes WebSocket and the authentication address repeats the game address. The text form shows
// the authentication port 8080 but leaves out the game port 1337.
TEST(GameServerAddressTest, ShortFormAndText) {
    const GameServerAddress address("Dev", "10.0.0.2", 1337, "http", 8080);
    EXPECT_EQ(address.NetworkLayer, NetworkLayerTypes::WebSocket);
    EXPECT_EQ(address.AuthAddress, "10.0.0.2");
    EXPECT_EQ(address.ToString(),
              "Dev - NetworkLayer: WebSocket - Game: 10.0.0.2 - Protocol: http - Auth: 10.0.0.2:8080");
    // The length of the list and its first entry are pinned, so adding, removing or reordering
    // named hosts has to be matched here.
    EXPECT_EQ(GameServerConfig::NamedHosts().size(), 11u);
    EXPECT_EQ(GameServerConfig::NamedHosts()[0].Name, "QAServer");
}

// The stored text comes back unchanged, including the line break at its end, so code that compares
// or prints the version has to expect it. Setting a version logs an error and leaves the stored
// one in force.
TEST_F(ConfigTest, GameVersionIsTheTextAsStoredAndCannotBeSet) {
    folder.Write("Config/GameVersion.txt", "1.2.3-SNAPSHOT\n");
    testing::LogCapture log;
    GameVersion::SetVersion("9.9.9");
    EXPECT_TRUE(log.Contains(LogType::Error, "Cannot set game version in non-editor mode"));
    EXPECT_EQ(GameVersion::GetVersion(), "1.2.3-SNAPSHOT\n");
}

// The stage is stored by name. A number is refused, even though enumerations in the environment
// asset may be numeric. The second load sees the rewritten file, so the result of the first one is
// not kept.
TEST_F(ConfigTest, BundledAssetStage) {
    folder.Write("Config/BundledAssetStage.json", R"({"BundledStage": "Tutorial"})");
    ASSERT_TRUE(BundledAssetStage::LoadFromResources());
    EXPECT_EQ(BundledAssetStage::LoadFromResources()->BundledStage, AssetStage::Tutorial);
    folder.Write("Config/BundledAssetStage.json", R"({"BundledStage": 7})");
    testing::LogCapture log;
    EXPECT_FALSE(BundledAssetStage::LoadFromResources());
}

TEST_F(ConfigTest, Paths) {
    // The table name and the language suffix are joined into the file name, "Items" and "_de"
    // giving balancing.Items_de.xml. The directory stays en-US whatever the suffix says.
    EXPECT_EQ(TolvanPaths::GetLocalizationSourceFilePath("Items", "_de"), "Localization/en-US/balancing.Items_de.xml");
    // The build puts the streaming assets apart from the content folder.
    engine::Resources::SetStreamingAssetsPath(folder / "streaming");
    // The expected text is built by appending a forward slash and the directory name to the root
    // as a string, which is how the paths are compared on every platform.
    EXPECT_EQ(TolvanPaths::GetStreamingAssetsAssetBundleDirectoryPath(),
              (folder / "streaming").string() + "/assetbundledata");
    EXPECT_EQ(TolvanPaths::GetOldStreamingAssetsAssetBundleDirectoryPath(),
              (folder / "streaming").string() + "/AssetBundles");
}

}  // namespace
}  // namespace tolvan
