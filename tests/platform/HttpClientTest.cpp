/*
 * Drives HttpClient against an HttpEndpoint on the local machine and checks what reaches the
 * callback: a response with status, message and body, or an error text and no response. The
 * client, its callbacks and the test share one thread, and requests move on only while the
 * fixture's IoService is polled. Most tests go through the fixture's Get, which starts a request
 * and polls until the callback ran; those that need their own limit, an abort or a quit notice
 * call the client directly. Server and client are locals of each test, so they are gone before the
 * IoService they use.
 */
#include "platform/HttpClient.h"

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>

#include "engine/app/Application.h"
#include "platform/IoService.h"
#include "support/TestCertificates.h"
#include "testserver/net/HttpEndpoint.h"

namespace tolvan::platform {
namespace {

using namespace std::chrono_literals;
using testserver::HttpAnswer;
using testserver::HttpEndpoint;
using testserver::ServerOptions;
using testsupport::TestCertificates;

// An upper bound for waits that are expected to succeed; a passing test goes on as soon as its
// condition holds.
constexpr auto kWait = 5000ms;

class HttpClientTest : public ::testing::Test {
protected:
    // The application is reached through static calls, so what a test leaves there would outlast
    // the fixture and could reach the next test.
    ~HttpClientTest() override { engine::Application::Reset(); }

    // Passing a certificate pair turns TLS on; null leaves the server on plain HTTP.
    ServerOptions Options(const testsupport::CertificatePair* tls = nullptr) {
        ServerOptions options;
        // The client makes progress only when io is polled. While the test thread sits in one of
        // the server's waits, this hook keeps the request moving; without it the server could wait
        // for bytes that the client had no chance to send.
        options.WaitPump = [this] { io.Poll(); };
        if (tls != nullptr) {
            options.Tls = true;
            options.CertFile = tls->CertFile;
            options.KeyFile = tls->KeyFile;
        }
        return options;
    }

    // Sends one GET and polls until its callback ran.
    HttpResult Get(HttpClient& client, const std::string& url, std::optional<std::chrono::milliseconds> timeout = {}) {
        // The callback writes here by reference, and an empty value means that it has not run yet.
        std::optional<HttpResult> result;
        client.Get(
            url, [&](const HttpResult& r) { result = r; }, timeout);
        // Checked before the first poll: even a failure that can be known at once, such as a bad
        // URL, must not call back from inside Get.
        EXPECT_FALSE(result) << "callbacks come from Poll only";
        EXPECT_TRUE(io.PollUntil([&] { return result.has_value(); }, kWait)) << url;
        // After a timeout the caller still gets a result, one without a response, so its own
        // checks fail with a readable text instead of reading an empty optional.
        return result.value_or(HttpResult{std::nullopt, "no callback"});
    }

    // A member of the fixture, so it outlives the clients and servers that the test bodies create
    // on it.
    IoService io;
};

// One request path and the exact answer the client has to report for it.
struct AnswerCase {
    const char* name;
    const char* path;
    int status;
    const char* reason;
    const char* body;
};

// GoogleTest finds this by argument type and prints the case name in place of the struct's raw
// bytes.
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class HttpAnswerTest : public HttpClientTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(HttpAnswerTest, StatusMessageAndBodyArrive) {
    HttpEndpoint server(Options());
    // The empty second field leaves the status message to the server, which sends the usual one
    // for the code: OK for 200, No Content for 204. The /broken route sets its own text, which
    // must arrive unchanged.
    server.SetRoute("/status", HttpAnswer{200, {}, "application/json", R"({"build_name":"b","protocol_hash":"h"})"});
    server.SetRoute("/broken", HttpAnswer{500, "Broken Today", "text/plain", "both strings here"});
    server.SetRoute("/empty", HttpAnswer{204, {}, "text/plain", ""});
    HttpClient client(io);

    const auto& param = GetParam();
    const auto result = Get(client, server.Url(param.path));
    // An assertion that ends the test, because the lines below dereference the response.
    ASSERT_TRUE(result.HasResponse()) << result.Error;
    EXPECT_EQ(result.Response->StatusCode, param.status);
    EXPECT_EQ(result.Response->StatusMessage, param.reason);
    EXPECT_EQ(result.Response->BodyText(), param.body);
    // The server records the target as it was sent. For /status?v=1&x=%26 the query must still be
    // there, with %26 not decoded, although the route is found by /status alone.
    EXPECT_EQ(server.Requests(), std::vector<std::string>{param.path});
    EXPECT_EQ(client.PendingCount(), 0u);
}

// The last argument turns each case name into the test's suffix, so names have to be unique and
// free of punctuation.
INSTANTIATE_TEST_SUITE_P(
    Routes, HttpAnswerTest,
    ::testing::Values(AnswerCase{"Ok", "/status", 200, "OK", R"({"build_name":"b","protocol_hash":"h"})"},
                      AnswerCase{"QueryKept", "/status?v=1&x=%26", 200, "OK",
                                 R"({"build_name":"b","protocol_hash":"h"})"},
                      AnswerCase{"NotFound", "/missing", 404, "Not Found", "Not found"},
                      AnswerCase{"ServerError", "/broken", 500, "Broken Today", "both strings here"},
                      AnswerCase{"NoContent", "/empty", 204, "No Content", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, NoAnswerWhenNothingListens) {
    std::uint16_t freePort;
    {
        boost::asio::io_context context;
        // Port 0 lets the system pick a free port. The acceptor closes at the end of the block, so
        // a later connect to that port is refused.
        boost::asio::ip::tcp::acceptor acceptor(context, {boost::asio::ip::make_address("127.0.0.1"), 0});
        freePort = acceptor.local_endpoint().port();
    }
    HttpClient client(io);
    const auto result = Get(client, "http://127.0.0.1:" + std::to_string(freePort) + "/status");
    EXPECT_FALSE(result.HasResponse());
    EXPECT_NE(result.Error.find("Connecting failed"), std::string::npos) << result.Error;
}

TEST_F(HttpClientTest, SilentServerTimesOutWithNoAnswer) {
    HttpEndpoint server(Options());
    server.SetSilent(true);
    HttpSettings settings;
    // Far below kWait, so it is the client's own timeout that ends the request and not the limit
    // of the polling loop.
    settings.DefaultTimeout = 200ms;
    HttpClient client(io, settings);
    const auto result = Get(client, server.Url("/status"));
    EXPECT_FALSE(result.HasResponse());
    EXPECT_NE(result.Error.find("timed out"), std::string::npos) << result.Error;
    // The request did reach the server, so the time ran out waiting for the answer and not while
    // connecting.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(HttpClientTest, RequestTimeoutOverridesTheDefault) {
    HttpEndpoint server(Options());
    server.SetSilent(true);
    HttpClient client(io);  // default 10 s
    // The 10 s default is longer than the 5 s of kWait: if the argument were ignored, Get would
    // give up first and report no callback instead of a timeout.
    const auto result = Get(client, server.Url("/status"), 200ms);
    EXPECT_FALSE(result.HasResponse());
    EXPECT_NE(result.Error.find("timed out"), std::string::npos) << result.Error;
}

TEST_F(HttpClientTest, HttpsWithTheTestCa) {
    HttpEndpoint server(Options(&TestCertificates::Get().Server));
    server.SetRoute("/status", HttpAnswer{200, {}, "application/json", "{}"});
    HttpSettings settings;
    settings.CaFile = TestCertificates::Get().CaFile;
    HttpClient client(io, settings);
    // The same server is reached by name and by address, so its certificate has to be valid for
    // both forms of host.
    for (const std::string host : {"localhost", "127.0.0.1"}) {
        const auto result = Get(client, "https://" + host + ":" + std::to_string(server.Port()) + "/status");
        ASSERT_TRUE(result.HasResponse()) << host << ": " << result.Error;
        EXPECT_EQ(result.Response->StatusCode, 200);
        EXPECT_EQ(result.Response->BodyText(), "{}");
    }
}

TEST_F(HttpClientTest, HttpsFailsVerificationWithNoAnswer) {
    const auto& certs = TestCertificates::Get();
    // The certificate the server presents, whether the client is given the test CA, and the part
    // of the error that tells the causes apart.
    struct Case {
        const testsupport::CertificatePair* pair;
        bool trustTestCa;
        const char* reason;
    };
    // The first two fail although the test CA is trusted: one has an unknown issuer, one a
    // different host. The third presents the good certificate to a client that was not told about
    // the CA.
    const std::vector<Case> cases{{&certs.UnknownCa, true, "unable to get local issuer"},
                                  {&certs.OtherHost, true, "hostname mismatch"},
                                  {&certs.Server, false, "unable to get local issuer"}};
    for (const auto& c : cases) {
        HttpEndpoint server(Options(c.pair));
        server.SetRoute("/status", HttpAnswer{});
        HttpSettings settings;
        if (c.trustTestCa) settings.CaFile = certs.CaFile;
        HttpClient client(io, settings);
        const auto result = Get(client, server.Url("/status"));
        EXPECT_FALSE(result.HasResponse()) << c.reason;
        EXPECT_NE(result.Error.find("TLS handshake failed"), std::string::npos) << result.Error;
        EXPECT_NE(result.Error.find(c.reason), std::string::npos) << result.Error;
        // Verification comes before the request is written, so neither path nor headers may reach
        // a server that failed it.
        EXPECT_TRUE(server.Requests().empty());
    }
}

TEST_F(HttpClientTest, BodyOverTheLimitIsNoAnswer) {
    HttpEndpoint server(Options());
    server.SetRoute("/big", HttpAnswer{200, {}, "application/octet-stream", std::string(4096, 'x')});
    HttpSettings settings;
    // The body is 4096 bytes, four times this limit.
    settings.MaxBodySize = 1024;
    HttpClient client(io, settings);
    const auto result = Get(client, server.Url("/big"));
    EXPECT_FALSE(result.HasResponse());
}

// A request's own limit holds whether or not the server announces the size up front.
TEST_F(HttpClientTest, ARequestsOwnBodyLimitReplacesTheSettings) {
    HttpEndpoint server(Options());
    // Both refused bodies are one byte over the limit of 4096, while /fits has exactly 4096 and
    // must pass, so the limit is inclusive. The trailing true selects chunked sending, where the
    // client learns the size only as the data arrives.
    server.SetRoute("/announced", HttpAnswer{200, {}, "text/plain", std::string(4097, 'x')});
    server.SetRoute("/chunked", HttpAnswer{200, {}, "text/plain", std::string(4097, 'x'), true});
    server.SetRoute("/fits", HttpAnswer{200, {}, "text/plain", std::string(4096, 'x'), true});
    HttpClient client(io);  // default 64 MiB
    for (const char* path : {"/announced", "/chunked"}) {
        std::optional<HttpResult> result;
        // The empty timeout leaves the default in place; only the body limit is set for this
        // request.
        client.Get(
            server.Url(path), [&](const HttpResult& r) { result = r; }, std::nullopt, 4096);
        ASSERT_TRUE(io.PollUntil([&] { return result.has_value(); }, kWait)) << path;
        EXPECT_FALSE(result->HasResponse()) << path;
        // The same text is expected on both paths, so a caller cannot tell, and need not care, at
        // which point the size was found out.
        EXPECT_EQ(result->Error, "Reading the answer failed: The answer is larger than 4096 bytes") << path;
    }
    std::optional<HttpResult> fits;
    client.Get(
        server.Url("/fits"), [&](const HttpResult& r) { fits = r; }, std::nullopt, 4096);
    ASSERT_TRUE(io.PollUntil([&] { return fits.has_value(); }, kWait));
    ASSERT_TRUE(fits->HasResponse()) << fits->Error;
    EXPECT_EQ(fits->Response->Body.size(), 4096u);
}

// The answer's header section is held to 64 KiB, apart from the body's limit: a status line
// that fills it to within a few hundred bytes still arrives, one that alone passes it does not.
TEST_F(HttpClientTest, TheHeaderSectionIsHeldTo64KiB) {
    constexpr std::size_t kLimit = 64 * 1024;
    HttpEndpoint server(Options());
    // 65536 - 512 = 65024 characters of status message, which leaves 512 bytes for the rest of the
    // status line and the header fields.
    const std::string nearly(kLimit - 512, 'r');
    server.SetRoute("/nearly", HttpAnswer{200, nearly, "text/plain", "ok"});
    server.SetRoute("/past", HttpAnswer{200, std::string(kLimit + 1, 'r'), "text/plain", "ok"});
    HttpClient client(io);
    const auto fits = Get(client, server.Url("/nearly"));
    ASSERT_TRUE(fits.HasResponse()) << fits.Error;
    EXPECT_EQ(fits.Response->BodyText(), "ok");
    const auto past = Get(client, server.Url("/past"));
    EXPECT_FALSE(past.HasResponse());
    // Only the presence of an error text is checked here, not its wording.
    EXPECT_FALSE(past.Error.empty());
}

TEST_F(HttpClientTest, InvalidUrlIsNoAnswer) {
    HttpClient client(io);
    // An unsupported scheme, a port above 65535, a space in the path and a WebSocket scheme. All
    // four are reported through the callback with one common text.
    for (const char* url :
         {"ftp://127.0.0.1/x", "http://127.0.0.1:99999/", "http://127.0.0.1/a b", "wss://127.0.0.1/"}) {
        const auto result = Get(client, url);
        EXPECT_FALSE(result.HasResponse()) << url;
        EXPECT_EQ(result.Error, "Invalid HTTP URL") << url;
    }
}

TEST_F(HttpClientTest, AbortedRequestsNeverCallBack) {
    HttpEndpoint server(Options());
    server.SetSilent(true);
    HttpClient client(io);
    int callbacks = 0;
    auto first = client.Get(server.Url("/a"), [&](const HttpResult&) { ++callbacks; });
    // The returned handle is dropped here on purpose: letting go of it does not cancel the
    // request, as the pending count of 1 after the first abort shows.
    client.Get(server.Url("/b"), [&](const HttpResult&) { ++callbacks; });
    // Waits until both requests are at the server, so the aborts below meet requests that are
    // under way and not ones still connecting.
    ASSERT_TRUE(server.WaitForRequests(2, kWait));
    EXPECT_TRUE(first.IsPending());

    first.Abort();
    EXPECT_FALSE(first.IsPending());
    EXPECT_EQ(client.PendingCount(), 1u);
    client.AbortAll();
    EXPECT_EQ(client.PendingCount(), 0u);
    // The condition never holds, so this polls for the full 100 ms and gives a late callback the
    // chance to show up.
    io.PollUntil([] { return false; }, 100ms);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(HttpClientTest, BeforeQuitNoticeAsksHandlersThenAbortsPendingRequests) {
    HttpEndpoint server(Options());
    server.SetSilent(true);
    HttpClient client(io);
    int callbacks = 0;
    std::vector<std::string> asked;
    // Returning true lets the quit go on; a handler that returns false holds it, as the next test
    // shows.
    client.AddBeforeQuitHandler([&] {
        asked.push_back("first");
        return true;
    });
    const auto removed = client.AddBeforeQuitHandler([&] {
        asked.push_back("removed");
        return true;
    });
    // The value returned by the add call is the key for removal; the handler must not be asked
    // afterwards.
    client.RemoveBeforeQuitHandler(removed);
    client.Get(server.Url("/a"), [&](const HttpResult&) { ++callbacks; });
    ASSERT_TRUE(server.WaitForRequests(1, kWait));

    // The test does not hand the client over here: the notice gets to it through the application,
    // asks the remaining handler and then drops the pending request.
    engine::Application::NotifyQuitting();
    EXPECT_EQ(asked, std::vector<std::string>{"first"});
    EXPECT_EQ(client.PendingCount(), 0u);
    io.PollUntil([] { return false; }, 100ms);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(HttpClientTest, HandlerThatHoldsTheQuitKeepsRequestsGoing) {
    HttpEndpoint server(Options());
    server.SetRoute("/a", HttpAnswer{});
    HttpClient client(io);
    // One handler that answers false is enough to hold the quit, and the requests must then be
    // left alone.
    client.AddBeforeQuitHandler([] { return false; });
    std::optional<HttpResult> result;
    client.Get(server.Url("/a"), [&](const HttpResult& r) { result = r; });
    // Calls the client's part directly and checks that the refusal is passed back to the caller.
    EXPECT_FALSE(client.HandleBeforeQuit());
    ASSERT_TRUE(io.PollUntil([&] { return result.has_value(); }, kWait));
    EXPECT_TRUE(result->HasResponse());
}

}  // namespace
}  // namespace tolvan::platform
