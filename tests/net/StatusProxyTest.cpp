// The status check against a loopback HTTP endpoint.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/io/Resources.h"
#include "engine/io/Utf8.h"
#include "net/config/GameVersion.h"
#include "net/login/StatusProxy.h"
#include "platform/HttpClient.h"
#include "platform/IoService.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestCertificates.h"
#include "testserver/net/HttpEndpoint.h"

namespace tolvan {
namespace {

using namespace std::chrono_literals;
using engine::LogType;

// Holds whichever callback came. The pair keeps the callback's order: hash matching, then client
// newer.
struct Outcome {
    std::optional<std::pair<bool, bool>> answer;
    std::optional<std::string> failure;
    // Asks whether an optional is filled, not what it holds, so an answer of (false, false) counts
    // as done too.
    bool Done() const { return answer || failure; }
};

class StatusProxyTest : public ::testing::Test {
protected:
    // The hash is written with a line end, yet UrlIgnoresTheAuthenticationPath expects plain
    // "abc123", so the reader has to strip it.
    StatusProxyTest() {
        engine::Resources::SetContentRoot(folder.Path());
        folder.Write("Config/ProtocolVersion.txt", "abc123\n");
        SetClientVersionCode("8");
    }
    // The content root and the request timeout are shared by the whole process. Without the second
    // line the 300 ms of the timeout test would stay in force for later tests.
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

    // The callbacks write into a local by reference. Polling inside this function keeps both the
    // outcome and the proxy alive until one callback has come or the wait is over.
    Outcome Ask(int port) {
        Outcome outcome;
        StatusProxy proxy(
            Config(port), [&](bool matching, bool newer) { outcome.answer = std::make_pair(matching, newer); },
            [&](const std::string& message) { outcome.failure = message; });
        proxy.GetStatus();
        // The wait is shorter than the default request timeout of 10000 ms. A test that expects a
        // timeout must lower that first, or it gets an empty outcome.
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
    // Newer means that the client's code is greater than the server's: 8 > 7 is, 7 > 7 is not. A
    // missing or unreadable code counts as 0, so "x1" against 0 gives 0 > 0, not newer.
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
        // Written before Ask builds its proxy, so the case runs with its own client code.
        SetClientVersionCode(c.clientCode);
        endpoint.SetRoute("/status", {c.status, "", "application/json", c.body});
        const Outcome outcome = Ask(endpoint.Port());
        EXPECT_EQ(outcome.answer, c.answer);
        EXPECT_FALSE(outcome.failure);
    }
    // The last case sent version code 0, and it is kept as text.
    EXPECT_EQ(GameVersion::ServerVersionCode, "0");
    EXPECT_EQ(endpoint.Requests().back(), "/status");
}

TEST_F(StatusProxyTest, BodiesWithoutBothStringsFail) {
    // In turn: no build name, a null hash, an array that merely contains the two names, text that
    // is no JSON, and nothing at all. The failure message repeats the short body as it came, so
    // the empty one leaves just the prefix.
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

// The body is the server's: the largest one read (larger ones are refused unread) must not
// be copied whole into log lines and the failure message.
TEST_F(StatusProxyTest, AnEnormousBodyIsLoggedAsAnExcerpt) {
    // 16 * 1024 = 16384 bytes is exactly the bound, so this body is still read and then fails as
    // no JSON.
    const std::string body(16 * 1024, 'x');
    endpoint.SetRoute("/status", {500, "", "text/html", body});
    testing::LogCapture log;
    const Outcome outcome = Ask(endpoint.Port());
    ASSERT_TRUE(outcome.failure);
    // rfind with position 0 can match at the start alone, which makes it a test for a prefix.
    EXPECT_EQ(outcome.failure->rfind("Status query failed, response: xxx", 0), 0u);
    EXPECT_LT(outcome.failure->size(), 4096u);
    EXPECT_NE(outcome.failure->find("16384 bytes"), std::string::npos) << *outcome.failure;
    for (const auto& entry : log.Entries()) EXPECT_LT(entry.message.size(), 4096u);
}

TEST_F(StatusProxyTest, NoAnswerFailsAfterTheTimeout) {
    StatusProxy::RequestTimeout() = 300ms;
    endpoint.SetSilent(true);
    testing::LogCapture log;
    const Outcome silent = Ask(endpoint.Port());
    ASSERT_TRUE(silent.failure);
    // The measured duration stands between the two checked parts and differs from run to run, so
    // the message is not compared whole.
    EXPECT_EQ(silent.failure->rfind("Status response is NULL. Duration: ", 0), 0u) << *silent.failure;
    EXPECT_NE(silent.failure->find("s. Cause: The request timed out"), std::string::npos) << *silent.failure;
    EXPECT_TRUE(log.Contains(LogType::Error, "Cause: The request timed out"));

    // Nothing listens on that port any more.
    std::uint16_t closedPort = 0;
    {
        // The inner scope closes this endpoint before Ask runs. Its port was in use a moment ago
        // and has no listener now, so connecting is refused at once instead of running into the
        // timeout.
        testserver::HttpEndpoint gone;
        closedPort = gone.Port();
    }
    const Outcome refused = Ask(closedPort);
    ASSERT_TRUE(refused.failure);
    EXPECT_EQ(refused.failure->rfind("Status response is NULL", 0), 0u);
    EXPECT_NE(refused.failure->find("Cause: Connecting failed: Connection refused"), std::string::npos)
        << *refused.failure;
}

// The app's HTTP client trusts the system's CAs only, so the test server's certificate is refused.
TEST_F(StatusProxyTest, ARefusedCertificateIsNamedAsTheCause) {
    testserver::ServerOptions options;
    options.Tls = true;
    options.CertFile = testsupport::TestCertificates::Get().Server.CertFile;
    options.KeyFile = testsupport::TestCertificates::Get().Server.KeyFile;
    testserver::HttpEndpoint secure(options);
    NetworkConfig config = Config(secure.Port());
    config.AuthenticationProtocol = "https";
    config.AuthenticationHost = "localhost";
    std::optional<std::string> failure;
    // No answer callback is given: the refused handshake has to end in the failure callback, which
    // is also what ends the polling below.
    StatusProxy proxy(config, nullptr, [&](const std::string& message) { failure = message; });
    proxy.GetStatus();
    platform::IoService::Main().PollUntil([&] { return failure.has_value(); }, 5000ms);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->rfind("Status response is NULL. Duration: ", 0), 0u) << *failure;
    EXPECT_NE(failure->find("Cause: TLS handshake failed"), std::string::npos) << *failure;
    EXPECT_NE(failure->find("certificate"), std::string::npos) << *failure;
}

// A status answer is a few hundred bytes. Anything far larger or deeper is refused before it
// can take memory or frame time, and fails the check like any other bad answer.
TEST_F(StatusProxyTest, HostileAnswersFailTheCheck) {
    // The object is left open on purpose; the two lines below add a member and the closing brace.
    const std::string valid = R"({"build_name":"b","protocol_hash":"abc123","version_code":7)";
    const std::string padded = valid + R"(,"pad":")" + std::string(1 << 20, 'x') + "\"}";
    const std::string nested = valid + R"(,"x":)" + std::string(3000, '[') + std::string(3000, ']') + "}";
    // Keeps the nested body, about 6 KB, under the size bound. Above it the body would be refused
    // for its size and the depth would go untested.
    ASSERT_LT(nested.size(), 16u * 1024);
    struct Case {
        const char* name;
        testserver::HttpAnswer answer;
        const char* failure;  // how the failure message starts
        const char* cause;    // in an error line
    };
    // The second case does not announce its size, so the bound has to hold while reading as well.
    // Oversize bodies end as no response; the nested one is read and then fails in parsing, hence
    // its other message.
    const Case cases[] = {
        {"oversize body",
         {200, "", "application/json", padded},
         "Status response is NULL. Duration: ",
         "larger than 16384 bytes"},
        {"oversize body of unannounced size",
         {200, "", "application/json", padded, true},
         "Status response is NULL. Duration: ",
         "larger than 16384 bytes"},
        {"deep nesting under the size bound",
         {200, "", "application/json", nested},
         "Status query failed, response: ",
         "nested deeper than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::LogCapture log;
        endpoint.SetRoute("/status", c.answer);
        const Outcome outcome = Ask(endpoint.Port());
        EXPECT_FALSE(outcome.answer);
        ASSERT_TRUE(outcome.failure);
        EXPECT_EQ(outcome.failure->rfind(c.failure, 0), 0u) << *outcome.failure;
        EXPECT_TRUE(log.Contains(LogType::Error, c.cause));
    }
}

// The body is the server's and may be anything: a log line must not carry raw control bytes
// (they could rewrite a terminal or forge lines) nor invalid UTF-8.
TEST_F(StatusProxyTest, TheLoggedBodyHasControlBytesAndInvalidUtf8Escaped) {
    // The literal is split because a hex escape takes in all hex digits that follow it: the d of
    // "dka" would become part of \xA1.
    std::string body =
        "<b>\x1b[2J\r\nforged line\x07\xff\xfe \\ Zahr\xC3\xA1"
        "dka";
    // Appended by hand, since a string built from a literal ends at its first NUL.
    body.push_back('\0');
    body += "</b>";
    endpoint.SetRoute("/status", {500, "", "text/html", body});
    testing::LogCapture log;
    const Outcome outcome = Ask(endpoint.Port());
    ASSERT_TRUE(outcome.failure);
    // The backslash is doubled too, so an escape in the log can be told from the same characters
    // in the body. The valid two-byte letter stays as it is.
    EXPECT_EQ(*outcome.failure,
              "Status query failed, response: <b>\\x1b[2J\\r\\nforged line\\x07\\xff\\xfe \\\\ Zahr\xC3\xA1"
              "dka\\x00</b>");
    ASSERT_FALSE(log.Entries().empty());
    for (const auto& entry : log.Entries()) {
        EXPECT_TRUE(engine::Utf8::IsValid(entry.message)) << entry.message;
        for (const char ch : entry.message) {
            // Where char is signed, bytes from 0x80 up are negative and would pass for control
            // bytes below 0x20.
            const auto byte = static_cast<unsigned char>(ch);
            EXPECT_FALSE(byte < 0x20 || byte == 0x7f) << "byte " << int(byte) << " in: " << entry.message;
        }
    }
}

TEST_F(StatusProxyTest, UrlIgnoresTheAuthenticationPath) {
    StatusProxy proxy(Config(8080), nullptr, nullptr);
    EXPECT_EQ(proxy.StatusUrl(), "http://127.0.0.1:8080/status");
    EXPECT_EQ(proxy.ClientProtocolHash(), "abc123");
    EXPECT_EQ(proxy.ClientVersionCode(), 8);
}

}  // namespace
}  // namespace tolvan
