// The status check against a loopback HTTP endpoint.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/io/Resources.h"
#include "net/GameVersion.h"
#include "net/StatusProxy.h"
#include "platform/HttpClient.h"
#include "platform/IoService.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "testserver/net/HttpEndpoint.h"

namespace tolvan {
namespace {

using namespace std::chrono_literals;
using engine::LogType;

struct Outcome {
    std::optional<std::pair<bool, bool>> answer;
    std::optional<std::string> failure;
    bool Done() const { return answer || failure; }
};

class StatusProxyTest : public ::testing::Test {
protected:
    StatusProxyTest() {
        engine::Resources::SetContentRoot(folder.Path());
        folder.Write("Config/ProtocolVersion.txt", "abc123\n");
        SetClientVersionCode("8");
    }
    ~StatusProxyTest() override {
        engine::Resources::SetContentRoot({});
        StatusProxy::RequestTimeout() = 10000ms;
    }
    void SetClientVersionCode(const std::string& text) { folder.Write("Config/GameVersionCode.txt", text); }

    NetworkConfig Config(int port) const {
        NetworkConfig config;
        config.AuthenticationProtocol = "http";
        config.AuthenticationHost = "127.0.0.1";
        config.AuthenticationPort = port;
        config.AuthenticationPath = "/not-used";
        return config;
    }

    Outcome Ask(int port) {
        Outcome outcome;
        StatusProxy proxy(
            Config(port), [&](bool matching, bool newer) { outcome.answer = std::make_pair(matching, newer); },
            [&](const std::string& message) { outcome.failure = message; });
        proxy.GetStatus();
        platform::IoService::Main().PollUntil([&] { return outcome.Done(); }, 5000ms);
        return outcome;
    }

    testing::TempFolder folder;
    testserver::HttpEndpoint endpoint;
};

TEST_F(StatusProxyTest, AnswersByProtocolHashAndVersionCode) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        std::string clientCode;
        std::optional<std::pair<bool, bool>> answer;
    };
    const std::string both = R"({"build_name":"b1","protocol_hash":"abc123","version_code":7,"extra":1})";
    const Case cases[] = {
        {"client newer", 200, both, "8", std::make_pair(true, true)},
        {"equal codes are not newer", 200, both, "7\r\n", std::make_pair(true, false)},
        {"no version code counts as 0", 200, R"({"build_name":"b","protocol_hash":"abc123"})", "1",
         std::make_pair(true, true)},
        {"hash compared exactly", 200, R"({"build_name":"b","protocol_hash":"ABC123","version_code":9})", "8",
         std::make_pair(false, false)},
        {"status code not examined", 500, both, "8", std::make_pair(true, true)},
        {"unreadable client code is 0", 200, R"({"build_name":"b","protocol_hash":"abc123","version_code":0})", "x1",
         std::make_pair(true, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetClientVersionCode(c.clientCode);
        endpoint.SetRoute("/status", {c.status, "", "application/json", c.body});
        const Outcome outcome = Ask(endpoint.Port());
        EXPECT_EQ(outcome.answer, c.answer);
        EXPECT_FALSE(outcome.failure);
    }
    EXPECT_EQ(GameVersion::ServerVersionCode, "0");
    EXPECT_EQ(endpoint.Requests().back(), "/status");
}

TEST_F(StatusProxyTest, BodiesWithoutBothStringsFail) {
    const std::string bodies[] = {
        R"({"protocol_hash":"abc123","version_code":7})",
        R"({"build_name":"b","protocol_hash":null})",
        R"(["build_name","protocol_hash"])",
        "not json at all",
        "",
    };
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body);
        testing::LogCapture log;
        endpoint.SetRoute("/status", {200, "", "application/json", body});
        const Outcome outcome = Ask(endpoint.Port());
        EXPECT_FALSE(outcome.answer);
        EXPECT_EQ(outcome.failure, "Status query failed, response: " + body);
        EXPECT_TRUE(log.Contains(LogType::Error, "Status query failed, response: "));
    }
}

// The body is the server's: an enormous one must not be copied whole into log lines and
// the failure message.
TEST_F(StatusProxyTest, AnEnormousBodyIsLoggedAsAnExcerpt) {
    const std::string body(1 << 20, 'x');
    endpoint.SetRoute("/status", {500, "", "text/html", body});
    testing::LogCapture log;
    const Outcome outcome = Ask(endpoint.Port());
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->rfind("Status query failed, response: xxx", 0), 0u);
    EXPECT_LT(outcome.failure->size(), 4096u);
    EXPECT_NE(outcome.failure->find("1048576 bytes"), std::string::npos) << *outcome.failure;
    for (const auto& entry : log.Entries()) EXPECT_LT(entry.message.size(), 4096u);
}

TEST_F(StatusProxyTest, NoAnswerFailsAfterTheTimeout) {
    StatusProxy::RequestTimeout() = 300ms;
    endpoint.SetSilent(true);
    testing::LogCapture log;
    const Outcome silent = Ask(endpoint.Port());
    ASSERT_TRUE(silent.failure);
    EXPECT_EQ(silent.failure->rfind("Status response is NULL. Duration: ", 0), 0u) << *silent.failure;
    EXPECT_EQ(silent.failure->back(), 's');

    // Nothing listens on that port any more.
    std::uint16_t closedPort = 0;
    {
        testserver::HttpEndpoint gone;
        closedPort = gone.Port();
    }
    const Outcome refused = Ask(closedPort);
    ASSERT_TRUE(refused.failure);
    EXPECT_EQ(refused.failure->rfind("Status response is NULL", 0), 0u);
}

TEST_F(StatusProxyTest, UrlIgnoresTheAuthenticationPath) {
    StatusProxy proxy(Config(8080), nullptr, nullptr);
    EXPECT_EQ(proxy.StatusUrl(), "http://127.0.0.1:8080/status");
    EXPECT_EQ(proxy.ClientProtocolHash(), "abc123");
    EXPECT_EQ(proxy.ClientVersionCode(), 8);
}

}  // namespace
}  // namespace tolvan
