// The analytics back end: configured from the build environment at login, started once
// per run, events handed to the SDK; and the running client's stand-in that writes what
// it would send as JSON lines.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>
#include <string>

#include "core/Account.h"
#include "core/Game.h"
#include "engine/io/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "net/config/BuildEnvironmentData.h"
#include "platform/AnalyticsSdk.h"
#include "services/analytics/AnalyticsBackend.h"
#include "services/analytics/Tracking.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolvan {
namespace {

// Checks how analytics gets from a build environment to an SDK that records events, and what the
// JSON-lines SDK writes to disk. The back end tests start from a complete environment, change at
// most one part of it, and pass it to Setup; a scripted SDK then shows whether it was started, for
// which user and with which events. Events are sent through Tracking, not through the back end, so
// they also prove that Setup connected the two. The JSON-lines tests need neither: they call the
// SDK directly and read its file back from a temporary folder.
BuildEnvironmentData CompleteEnvironment() {
    BuildEnvironmentData environment;
    environment.Environment = BuildEnvironment::Live;
    environment.AnalyticsEnabled = true;
    environment.AnalyticsEnvironmentKey = "key";
    environment.AnalyticsCollectUrl = "https://collect.invalid";
    environment.AnalyticsEngageUrl = "https://engage.invalid";
    environment.AnalyticsHashSecret = "s3cret-hash";
    return environment;
}

// Each case gets its own back end component and scripted SDK, because starting happens once and
// would otherwise carry over from one case to the next.
class AnalyticsBackendTest : public ::testing::Test {
protected:
    AnalyticsBackendTest() {
        auto owned = std::make_unique<platform::ScriptedAnalyticsSdk>();
        // AnalyticsSdk::Use takes over the object, so this pointer is a plain observer and must
        // not be used once the destructor has called Use(nullptr).
        sdk = owned.get();
        platform::AnalyticsSdk::Use(std::move(owned));
        Tracking::Reset();
        object = engine::GameObject::Create("Analytics");
        backend = object->AddComponent<AnalyticsBackend>();
    }
    // The component goes first, while tracking and the SDK it works with are still in place; the
    // SDK is removed last.
    ~AnalyticsBackendTest() override {
        engine::Object::DestroyImmediate(object);
        Tracking::Reset();
        platform::AnalyticsSdk::Use(nullptr);
    }
    platform::ScriptedAnalyticsSdk* sdk = nullptr;
    engine::GameObject* object = nullptr;
    AnalyticsBackend* backend = nullptr;
};

TEST_F(AnalyticsBackendTest, ASecondLoginKeepsTheFirstUserIdAndEventsReachTheSdk) {
    Game::Account().MyPlayerId = 1001;
    backend->Setup(CompleteEnvironment());
    // The account changes between the two calls, so a second start would be visible twice: as
    // Starts == 2 and as user id "2002".
    Game::Account().MyPlayerId = 2002;
    backend->Setup(CompleteEnvironment());
    EXPECT_EQ(sdk->Starts, 1);
    EXPECT_EQ(sdk->UserId(), "1001");
    // An assertion, because the next lines dereference the configuration, which is empty until the
    // SDK has been started.
    ASSERT_TRUE(sdk->Configuration);
    EXPECT_EQ(sdk->Configuration->SessionTimeoutSeconds, 300);
    EXPECT_FALSE(sdk->Configuration->AutomaticEvents);
    EXPECT_TRUE(Tracking::IsTrackingAllowed());
    Tracking::TrackOptionChange("music", true);
    ASSERT_EQ(sdk->Events.size(), 1u);
    EXPECT_EQ(sdk->Events[0].name, "options");
}

// Each case spoils one part of an otherwise complete environment, so the logged reason can be
// traced to that part alone.
TEST_F(AnalyticsBackendTest, AnIncompleteOrSwitchedOffEnvironmentLeavesAnalyticsOff) {
    struct Case {
        const char* name;
        void (*change)(BuildEnvironmentData&);
        const char* logged;
    };
    const Case cases[] = {
        {"switched off", [](BuildEnvironmentData& e) { e.AnalyticsEnabled = false; }, "analytics is not enabled"},
        {"no engage URL", [](BuildEnvironmentData& e) { e.AnalyticsEngageUrl.clear(); }, "engage URL is not set up"},
        {"no key", [](BuildEnvironmentData& e) { e.AnalyticsEnvironmentKey.clear(); }, "environment key"},
    };
    for (const Case& c : cases) {
        // A capture per round keeps a message logged for an earlier case from satisfying this one.
        testing::LogCapture log;
        BuildEnvironmentData environment = CompleteEnvironment();
        c.change(environment);
        backend->Setup(environment);
        EXPECT_FALSE(backend->IsEnabled()) << c.name;
        EXPECT_FALSE(backend->IsInitialized()) << c.name;
        EXPECT_TRUE(log.AnyContains(c.logged)) << c.name;
        EXPECT_FALSE(log.AnyContains("s3cret-hash")) << c.name;
    }
    // The cases share one back end, so this checks the state after three failed setups: the event
    // is dropped and the SDK was never started.
    Tracking::TrackOptionChange("music", true);
    EXPECT_TRUE(sdk->Events.empty());
    EXPECT_EQ(sdk->Starts, 0);
}

TEST_F(AnalyticsBackendTest, TheHashSecretAndTheSessionIdStayOutOfTheLog) {
    testing::LogCapture log;
    Game::Account().MyPlayerId = 7;
    backend->Setup(CompleteEnvironment());
    // The secret is part of the environment just passed in, so it would show up if Setup logged
    // its configuration as a whole.
    EXPECT_FALSE(log.AnyContains("s3cret-hash"));
    EXPECT_FALSE(log.AnyContains(sdk->SessionId()));
}

TEST(JsonLinesAnalyticsSdkTest, WritesOneLinePerEventWithTypedParameters) {
    testing::TempFolder folder;
    const auto file = folder.Path() / "analytics" / "events.jsonl";
    platform::JsonLinesAnalyticsSdk sdk(file);
    sdk.Start(platform::AnalyticsSdkConfiguration{"key", "c", "e", "s3cret-hash"}, "42");
    // The third value is 2 to the power of 40, 1099511627776, which does not fit in 32 bits; it
    // would come back changed if the writer narrowed it.
    sdk.RecordEvent({"options", {{"option", std::string("music")}, {"n", int32_t{3}}, {"big", int64_t{1} << 40}}});
    sdk.RecordEvent({"inviteSent", {{"recipients", std::vector<std::string>{}}, {"ok", true}}});
    const std::string text = engine::Files::ReadText(file).value_or("");
    std::istringstream lines(text);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    // Both sides are parsed before they are compared, so the order of the keys in the file does
    // not matter, while a number written as a string would still fail.
    EXPECT_EQ(nlohmann::json::parse(first),
              nlohmann::json::parse(
                  R"({"event":"options","userId":"42","params":{"option":"music","n":3,"big":1099511627776}})"));
    EXPECT_EQ(nlohmann::json::parse(second)["params"], nlohmann::json::parse(R"({"recipients":[],"ok":true})"));
    EXPECT_EQ(text.find("s3cret-hash"), std::string::npos);
}

// A line such as {"event":"tick","userId":"42","params":{"n":0}} takes 48 bytes with its line
// break. Four fit under the cap of 200 and a fifth would make 240, so twenty events force several
// rotations.
TEST(JsonLinesAnalyticsSdkTest, TheFileIsRotatedBeforeItPassesItsCap) {
    testing::TempFolder folder;
    const auto file = folder.Path() / "events.jsonl";
    platform::JsonLinesAnalyticsSdk sdk(file, 200);
    sdk.Start(platform::AnalyticsSdkConfiguration{"key", "c", "e", "hash"}, "42");
    for (int i = 0; i < 20; ++i) sdk.RecordEvent({"tick", {{"n", int32_t{i}}}});
    // The += operator of a path appends text without a separator, which gives "events.jsonl.1"
    // beside the current file.
    auto older = file;
    older += ".1";
    // file_size throws for a file that does not exist, so these two checks also prove that both
    // files are there.
    EXPECT_LE(std::filesystem::file_size(file), 200u);
    EXPECT_LE(std::filesystem::file_size(older), 200u);
    // Repeated rotation has to replace the one older file; renaming that one in turn would leave a
    // growing chain.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "events.jsonl.1.1"));
    // The newest event is in the current file, whole.
    const std::string text = engine::Files::ReadText(file).value_or("");
    EXPECT_NE(text.find(R"("n":19)"), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
}

}  // namespace
}  // namespace tolvan
