/*
 * Tests WebSocketClient from the opening handshake to the close, against two kinds of server.
 * WebSocketEndpoint speaks the protocol and can also refuse, stay deaf or send raw bytes; RawPeer,
 * further down, works below the framing on a thread of its own and records what the client really
 * puts on the wire. RecordingClient stores the client's callbacks as one ordered list of events,
 * so a test can check the order and that nothing came after the end. The client works only while
 * the fixture's IoService is polled on the test thread, either by PollUntil or by the pump that
 * the endpoint calls during its waits.
 */
#include "platform/WebSocketClient.h"

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <tuple>
#include <variant>
#include <vector>

#include "platform/IoService.h"
#include "platform/Url.h"
#include "platform/WebSocketHandshake.h"
#include "support/TestCertificates.h"
#include "testserver/net/WebSocketEndpoint.h"

namespace tolvan::platform {
namespace {

using namespace std::chrono_literals;
using testserver::Frame;
using testserver::ServerOptions;
using testserver::WebSocketEndpoint;
using testsupport::TestCertificates;

// The limit for waits that should succeed; checks that something does not happen poll for 100 ms
// instead.
constexpr auto kWait = 5000ms;

// Carries no data: its place in the event list is what the tests look at.
struct Opened {};
struct Message {
    // A copy of the payload, so it stays valid after the callback has returned.
    std::vector<std::uint8_t> bytes;
};
struct Closed {
    std::uint16_t code;
    std::string reason;
};
using Event = std::variant<Opened, Message, Closed, WebSocketError>;

// A client whose events are recorded in order.
struct RecordingClient {
    // Sets all four callbacks before Open can be called, so no event is missed. They capture this,
    // so a recorder has to stay where it was built; the tests keep it as a local.
    RecordingClient(IoService& io, const std::string& url, WebSocketSettings settings = {})
        : client(std::make_unique<WebSocketClient>(io, url, std::move(settings))) {
        client->SetOnOpen([this] { events.emplace_back(Opened{}); });
        client->SetOnBinaryMessage([this](const std::vector<std::uint8_t>& m) { events.emplace_back(Message{m}); });
        client->SetOnClosed([this](std::uint16_t c, const std::string& r) { events.emplace_back(Closed{c, r}); });
        client->SetOnError([this](const WebSocketError& e) { events.emplace_back(e); });
    }

    // Counts the events of one type; zero when there were none.
    template <class T>
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : events) n += std::holds_alternative<T>(e) ? 1 : 0;
        return n;
    }
    template <class T>
    const T* Last() const {
        // Searches from the newest event back and returns null if the type did not occur. The
        // pointer leads into the vector, so it holds only until the next event is added.
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (auto* e = std::get_if<T>(&*it)) return e;
        }
        return nullptr;
    }
    // Covers both ways a connection can end. Waiting for either lets a test that gets the wrong
    // one fail at once on its own check instead of running into the timeout.
    bool Ended() const { return Count<Closed>() + Count<WebSocketError>() > 0; }

    // Held by pointer so that a test can destroy the client in the middle of an event.
    std::unique_ptr<WebSocketClient> client;
    std::vector<Event> events;
};

class WebSocketClientTest : public ::testing::Test {
protected:
    // Without TLS the pair is ignored; with TLS and no pair the server uses the certificate that
    // clients trusting the test CA accept.
    ServerOptions Options(bool tls = false, const testsupport::CertificatePair* pair = nullptr) {
        ServerOptions options;
        // Client and test share a thread, so the server's waits have to poll io, or the client
        // would stand still while the test waits for it.
        options.WaitPump = [this] { io.Poll(); };
        if (tls) {
            const auto& certs = pair != nullptr ? *pair : TestCertificates::Get().Server;
            options.Tls = true;
            options.CertFile = certs.CertFile;
            options.KeyFile = certs.KeyFile;
        }
        return options;
    }

    // Starts from the defaults, so callers can change further fields on the copy they get.
    WebSocketSettings TrustTestCa() {
        WebSocketSettings settings;
        settings.CaFile = TestCertificates::Get().CaFile;
        return settings;
    }

    // Opens `recorder` against `server` and returns the server's side of it.
    std::shared_ptr<testserver::Peer> OpenAndAccept(RecordingClient& recorder, WebSocketEndpoint& server) {
        // Open only starts the work. The wait for the connection drives the client up to the
        // server's side of the handshake, and the poll after it lets the client see the answer.
        recorder.client->Open();
        auto peer = server.WaitForConnection(kWait);
        EXPECT_TRUE(peer);
        // Also stops when the connection has ended, so a refused opening does not use up the whole
        // wait.
        EXPECT_TRUE(io.PollUntil([&] { return recorder.client->IsOpen() || recorder.Ended(); }, kWait));
        EXPECT_TRUE(recorder.client->IsOpen());
        // The checks above do not stop the test, since a function with a return value cannot use
        // the fatal ones; a caller therefore asserts on the peer before using it.
        return peer;
    }

    IoService io;
};

TEST_F(WebSocketClientTest, RoundTripOverPlainSocketKeepsTargetAndOrder) {
    WebSocketEndpoint server(Options());
    // Each special character here would change the meaning of the query if it were sent as it is;
    // encoded, the token is a%26b%3Dc%23d%25.
    const std::string token = "a&b=c#d%";
    RecordingClient recorder(io, server.Url("/game?token_type=guest&token=" + UrlEncode(token)));
    auto peer = OpenAndAccept(recorder, server);
    ASSERT_TRUE(peer);
    EXPECT_EQ(peer->Target(), "/game?token_type=guest&token=a%26b%3Dc%23d%25");

    const std::vector<std::uint8_t> first{0x00, 0x2a, 0xff}, second{0x01};
    // Both messages are handed over without a poll in between, so the second has to wait behind
    // the first.
    EXPECT_TRUE(recorder.client->SendBinary(first));
    EXPECT_TRUE(recorder.client->SendBinary(second));
    EXPECT_EQ(peer->WaitForFrame(kWait), Frame(first));
    EXPECT_EQ(peer->WaitForFrame(kWait), Frame(second));

    peer->Send(std::vector<std::uint8_t>{9, 8, 7});
    peer->Send(std::vector<std::uint8_t>{6});
    ASSERT_TRUE(io.PollUntil([&] { return recorder.Count<Message>() == 2; }, kWait));
    // The opening and two messages, and nothing else, such as an early close.
    ASSERT_EQ(recorder.events.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<Opened>(recorder.events[0]));
    EXPECT_EQ(std::get<Message>(recorder.events[1]).bytes, (std::vector<std::uint8_t>{9, 8, 7}));
    EXPECT_EQ(std::get<Message>(recorder.events[2]).bytes, (std::vector<std::uint8_t>{6}));

    // Messages larger than a socket read stay whole in both directions.
    std::vector<std::uint8_t> large(200000);
    // The value i * 7 cut to a byte runs 0, 7, 14 up to 252, then 3, so neighbouring bytes differ
    // and a part shifted by a few bytes fails the comparison.
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>(i * 7);
    // 200000 bytes do not fit a 16-bit length, so this message needs the 64-bit form of the frame
    // header.
    recorder.client->SendBinary(large);
    EXPECT_EQ(peer->WaitForFrame(kWait), Frame(large));
    peer->Send(large);
    ASSERT_TRUE(io.PollUntil([&] { return recorder.Count<Message>() == 3; }, kWait));
    EXPECT_EQ(recorder.Last<Message>()->bytes, large);
}

class WebSocketTlsHostTest : public WebSocketClientTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WebSocketTlsHostTest, RoundTripOverTlsWithTheTestCa) {
    WebSocketEndpoint server(Options(true));
    // The URL is put together by hand because the host name must vary while the server and its
    // port stay the same.
    RecordingClient recorder(io, std::string("wss://") + GetParam() + ":" + std::to_string(server.Port()) + "/game",
                             TrustTestCa());
    auto peer = OpenAndAccept(recorder, server);
    ASSERT_TRUE(peer);
    recorder.client->SendBinary(std::vector<std::uint8_t>{1, 2, 3});
    EXPECT_EQ(peer->WaitForFrame(kWait), (Frame{1, 2, 3}));
    peer->Send(std::vector<std::uint8_t>{4});
    ASSERT_TRUE(io.PollUntil([&] { return recorder.Count<Message>() == 1; }, kWait));
    EXPECT_EQ(recorder.Last<Message>()->bytes, (std::vector<std::uint8_t>{4}));
}

INSTANTIATE_TEST_SUITE_P(NameAndAddress, WebSocketTlsHostTest, ::testing::Values("localhost", "127.0.0.1"),
                         [](const auto& info) {
                             // Test names cannot hold the dots of an address, so the position in
                             // the list picks a word.
                             return info.index == 0 ? std::string("Name") : std::string("Address");
                         });

struct RefusedTlsCase {
    const char* name;
    // An enum and not a pointer, so the table of cases can be built without asking for the
    // certificates; the test body looks them up.
    enum { Server, OtherHost, UnknownCa } certificate;
    bool trustTestCa;
    const char* reason;  // part of the error text
};

void PrintTo(const RefusedTlsCase& c, std::ostream* out) { *out << c.name; }

class WebSocketTlsRefusedTest : public WebSocketClientTest, public ::testing::WithParamInterface<RefusedTlsCase> {};

TEST_P(WebSocketTlsRefusedTest, VerificationFailureIsAnErrorEvent) {
    const auto& param = GetParam();
    const auto& certs = TestCertificates::Get();
    // Maps the enum to the pair that the server will present.
    const testsupport::CertificatePair* pair = param.certificate == RefusedTlsCase::Server      ? &certs.Server
                                               : param.certificate == RefusedTlsCase::OtherHost ? &certs.OtherHost
                                                                                                : &certs.UnknownCa;
    WebSocketEndpoint server(Options(true, pair));
    // Without the test CA the client falls back to default settings, for which the same good
    // certificate has an unknown issuer.
    RecordingClient recorder(io, server.Url("/game"), param.trustTestCa ? TrustTestCa() : WebSocketSettings{});
    recorder.client->Open();
    ASSERT_TRUE(io.PollUntil([&] { return recorder.Ended(); }, kWait));

    // A single event: the error comes without an opening before it, so the application does not
    // see a connection that failed verification.
    ASSERT_EQ(recorder.events.size(), 1u);
    const auto* error = recorder.Last<WebSocketError>();
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->Message.find("TLS handshake failed"), std::string::npos) << error->Message;
    EXPECT_NE(error->Message.find(param.reason), std::string::npos) << error->Message;
    // The handshake failed before any HTTP was exchanged, so there is no status to report.
    EXPECT_FALSE(error->HasResponse());
    EXPECT_FALSE(recorder.client->IsOpen());
    // The upgrade was not reached on the server's side either.
    EXPECT_EQ(server.AcceptedCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebSocketTlsRefusedTest,
    ::testing::Values(RefusedTlsCase{"UnknownCa", RefusedTlsCase::UnknownCa, true, "unable to get local issuer"},
                      RefusedTlsCase{"HostNameMismatch", RefusedTlsCase::OtherHost, true, "hostname mismatch"},
                      RefusedTlsCase{"TestCaNotTrusted", RefusedTlsCase::Server, false, "unable to get local issuer"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebSocketClientTest, MessagesBeforeTheCloseAreDeliveredFirst) {
    WebSocketEndpoint server(Options());
    RecordingClient recorder(io, server.Url("/game"));
    auto peer = OpenAndAccept(recorder, server);
    ASSERT_TRUE(peer);

    // Two binary frames and a close frame (4000, "bye") written as one burst,
    // so they are on the client's socket before it polls again.
    peer->SendRaw(
        std::vector<std::uint8_t>{0x82, 0x02, 0xaa, 0xbb, 0x82, 0x01, 0xcc, 0x88, 0x05, 0x0f, 0xa0, 'b', 'y', 'e'});
    // Once the sends are done the whole burst is on its way, and only then does the client get to
    // poll.
    ASSERT_TRUE(peer->WaitForSendsDone(kWait));
    ASSERT_TRUE(io.PollUntil([&] { return recorder.Ended(); }, kWait));

    // The opening, two messages and the close, in that order: a close frame read in the same batch
    // must not overtake the data before it.
    ASSERT_EQ(recorder.events.size(), 4u);
    EXPECT_EQ(std::get<Message>(recorder.events[1]).bytes, (std::vector<std::uint8_t>{0xaa, 0xbb}));
    EXPECT_EQ(std::get<Message>(recorder.events[2]).bytes, (std::vector<std::uint8_t>{0xcc}));
    const auto& closed = std::get<Closed>(recorder.events[3]);
    EXPECT_EQ(closed.code, 4000);
    EXPECT_EQ(closed.reason, "bye");
    EXPECT_FALSE(recorder.client->IsOpen());
}

TEST_F(WebSocketClientTest, ServerCloseIsReportedWithCodeAndReason) {
    WebSocketEndpoint server(Options());
    RecordingClient recorder(io, server.Url("/game"));
    auto peer = OpenAndAccept(recorder, server);
    ASSERT_TRUE(peer);
    // Sent just ahead of the close, so the message has to be delivered although the connection is
    // already ending.
    peer->Send(std::vector<std::uint8_t>{1});
    peer->Close(4002, "going away");
    ASSERT_TRUE(io.PollUntil([&] { return recorder.Ended(); }, kWait));
    ASSERT_EQ(recorder.Count<Message>(), 1u);
    ASSERT_NE(recorder.Last<Closed>(), nullptr);
    EXPECT_EQ(recorder.Last<Closed>()->code, 4002);
    EXPECT_EQ(recorder.Last<Closed>()->reason, "going away");
    // The close is complete on the server's side as well, so the client answered it and did not
    // only report it.
    EXPECT_TRUE(peer->WaitForClose(kWait));
}

TEST_F(WebSocketClientTest, ProtocolErrorClosesTheSocketAndNothingFollows) {
    WebSocketEndpoint server(Options());
    RecordingClient recorder(io, server.Url("/game"));
    auto peer = OpenAndAccept(recorder, server);
    ASSERT_TRUE(peer);

    // A good frame, a frame with an undefined opcode, then more good frames.
    peer->SendRaw(std::vector<std::uint8_t>{0x82, 0x01, 0x11, 0x83, 0x01, 0x00, 0x82, 0x01, 0x22});
    peer->Send(std::vector<std::uint8_t>{0x33});
    ASSERT_TRUE(io.PollUntil([&] { return recorder.Ended(); }, kWait));

    // The server sees the connection end: the client closed it, it did not
    // merely stop listening.
    EXPECT_TRUE(peer->WaitForClose(kWait));
    // Further polling gives the frames after the bad one the chance to be delivered by mistake.
    io.PollUntil([] { return false; }, 100ms);

    // The opening, the message 11 and the error: neither 22 nor 33 was delivered.
    ASSERT_EQ(recorder.events.size(), 3u);
    EXPECT_EQ(std::get<Message>(recorder.events[1]).bytes, (std::vector<std::uint8_t>{0x11}));
    EXPECT_TRUE(std::holds_alternative<WebSocketError>(recorder.events[2]));
    EXPECT_FALSE(recorder.client->IsOpen());
    // After a failure a send is refused through its return value and does not throw.
    EXPECT_FALSE(recorder.client->SendBinary(std::vector<std::uint8_t>{1}));
}

// The bytes sent after a normal opening and the cause that the error text has to name.
struct HostileFrameCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* cause;  // part of the error text
};

void PrintTo(const HostileFrameCase& c, std::ostream* out) { *out << c.name; }

// The table is a function's static, so it is built on the first call and is ready whenever the
// test registration asks for it.
const std::vector<HostileFrameCase>& HostileFrames() {
    // In order: 0x64 is 100, over the limit, and the header alone suffices; c3 starts a two-byte
    // character but 28 cannot continue it; 7f announces a 64-bit length whose top bit is set,
    // 2^63; 81 as second byte is the mask bit with length 1, which a server must not set; c2 has a
    // reserved bit on; 09 is a ping without the final bit; 03 ed is close code 1005, which may not
    // be sent in a frame.
    static const std::vector<HostileFrameCase> cases{
        // 100 bytes announced, the limit below is 64.
        {"OverTheSizeLimit", {0x82, 0x64}, "exceeded the locally configured limit"},
        {"InvalidUtf8InText", {0x81, 0x02, 0xc3, 0x28}, "not valid utf8"},
        {"LengthOf2To63", {0x82, 0x7f, 0x80, 0, 0, 0, 0, 0, 0, 0}, "exceeded the locally configured limit"},
        {"MaskedFrame", {0x82, 0x81, 1, 2, 3, 4, 5}, "frame was masked"},
        {"ReservedBit", {0xc2, 0x01, 0x00}, "illegal reserved bits"},
        {"FragmentedPing", {0x09, 0x00}, "control frame was fragmented"},
        {"CloseCode1005", {0x88, 0x02, 0x03, 0xed}, "close frame reason code was invalid"},
    };
    return cases;
}

// The server breaks the protocol, then neither answers the client's close frame nor
// drops the connection.
class WebSocketHostileServerTest : public WebSocketClientTest,
                                   public ::testing::WithParamInterface<std::tuple<HostileFrameCase, bool>> {};

TEST_P(WebSocketHostileServerTest, AProtocolErrorEndsTheConnectionWithItsCause) {
    const auto& [frame, tls] = GetParam();
    WebSocketEndpoint server(Options(tls));
    // Set before the client connects, so the server ignores the closing handshake from the start.
    server.SetDeaf(true);
    WebSocketSettings settings = tls ? TrustTestCa() : WebSocketSettings{};
    // The case with 100 announced bytes depends on this value, and it has to stay above the length
    // of the valid frames.
    settings.MaxMessageSize = 64;
    // Bounds the wait for a server that does not answer the close; the deaf server makes the
    // client depend on it.
    settings.CloseTimeout = 300ms;
    RecordingClient recorder(io, server.Url("/game"), settings);
    auto peer = OpenAndAccept(recorder, server);
    ASSERT_TRUE(peer);

    peer->SendRaw(frame.bytes);
    // The client stops being open when it fails the connection, and the error event may follow
    // later, after the attempt to close. Sending is refused in that time too.
    ASSERT_TRUE(io.PollUntil([&] { return !recorder.client->IsOpen(); }, kWait));
    EXPECT_FALSE(recorder.client->SendBinary(std::vector<std::uint8_t>{1}));
    ASSERT_TRUE(io.PollUntil([&] { return recorder.Ended(); }, kWait));
    // The opening and one error: the close that the client starts itself is not reported as a
    // second ending.
    ASSERT_EQ(recorder.events.size(), 2u);
    const auto* error = recorder.Last<WebSocketError>();
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->Message.find("Protocol error: "), std::string::npos) << error->Message;
    EXPECT_NE(error->Message.find(frame.cause), std::string::npos) << error->Message;
    // The client let go of the socket the server kept open.
    EXPECT_TRUE(peer->WaitForClose(kWait));
}

// Runs each of the seven frames once plain and once over TLS, 14 tests, since shutting down a TLS
// stream can wait for the peer as well.
INSTANTIATE_TEST_SUITE_P(Frames, WebSocketHostileServerTest,
                         ::testing::Combine(::testing::ValuesIn(HostileFrames()), ::testing::Bool()),
                         [](const auto& info) {
                             // The suffix keeps the two runs of one frame apart, as test names
                             // must be unique.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "OverTls" : "");
                         });

TEST_F(WebSocketClientTest, AServerCloseIsReportedThoughTheServerKeepsTheConnectionOpen) {
    WebSocketEndpoint server(Options());
    server.SetDeaf(true);
    WebSocketSettings settings;
    // The server does not finish the closing, so this is what limits how long the client holds on
    // to the socket.
    settings.CloseTimeout = 300ms;
    RecordingClient recorder(io, server.Url("/game"), settings);
    auto peer = OpenAndAccept(recorder, server);
    ASSERT_TRUE(peer);

    // A close frame (4000, "bye"); the client's answer is never read.
    peer->SendRaw(std::vector<std::uint8_t>{0x88, 0x05, 0x0f, 0xa0, 'b', 'y', 'e'});
    ASSERT_TRUE(io.PollUntil([&] { return recorder.Ended(); }, kWait));
    ASSERT_NE(recorder.Last<Closed>(), nullptr);
    // The code and reason come from the server's frame, and the missing end of the connection does
    // not turn the close into an error.
    EXPECT_EQ(recorder.Last<Closed>()->code, 4000);
    EXPECT_EQ(recorder.Last<Closed>()->reason, "bye");
    EXPECT_TRUE(peer->WaitForClose(kWait));
}

TEST_F(WebSocketClientTest, AbruptDropIsAnError) {
    WebSocketEndpoint server(Options());
    RecordingClient recorder(io, server.Url("/game"));
    auto peer = OpenAndAccept(recorder, server);
    ASSERT_TRUE(peer);
    // Ends the connection without a close frame, so there is no code or reason that could be
    // reported.
    peer->Drop();
    ASSERT_TRUE(io.PollUntil([&] { return recorder.Ended(); }, kWait));
    ASSERT_NE(recorder.Last<WebSocketError>(), nullptr);
    EXPECT_NE(recorder.Last<WebSocketError>()->Message.find("Connection lost"), std::string::npos);
    // An ending is reported once, as an error or as a close, not as both.
    EXPECT_EQ(recorder.Count<Closed>(), 0u);
    EXPECT_FALSE(recorder.client->IsOpen());
}

// The parameter is the HTTP status and its message, as the server sends them in place of the
// upgrade.
class WebSocketRefusedUpgradeTest : public WebSocketClientTest,
                                    public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(WebSocketRefusedUpgradeTest, ErrorCarriesTheServersStatus) {
    WebSocketEndpoint server(Options());
    // The third field is the body of the refusal, which the test does not look at.
    server.RefuseUpgrades(testserver::UpgradeRefusal{GetParam().first, GetParam().second, "no"});
    RecordingClient recorder(io, server.Url("/game"));
    recorder.client->Open();
    ASSERT_TRUE(io.PollUntil([&] { return recorder.Ended(); }, kWait));
    ASSERT_EQ(recorder.events.size(), 1u);
    const auto* error = recorder.Last<WebSocketError>();
    ASSERT_NE(error, nullptr);
    // Unlike a failed connect or TLS handshake, a refusal has an HTTP answer. Its status is passed
    // on, so a caller can tell a rejected token, 401, from a busy server, 503.
    EXPECT_EQ(error->StatusCode, GetParam().first);
    EXPECT_EQ(error->StatusMessage, GetParam().second);
    EXPECT_EQ(server.RefusedCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Statuses, WebSocketRefusedUpgradeTest,
                         ::testing::Values(std::pair{401, "Bad token"}, std::pair{503, "Service Unavailable"}),
                         [](const auto& info) { return "Status" + std::to_string(info.param.first); });

TEST_F(WebSocketClientTest, CloseSendsQueuedMessagesFirstThenReportsClosed) {
    WebSocketEndpoint server(Options());
    RecordingClient recorder(io, server.Url("/game"));
    auto peer = OpenAndAccept(recorder, server);
    ASSERT_TRUE(peer);
    // Nothing is polled between these calls and the Close, so the client has to send messages it
    // accepted earlier before its close frame.
    for (std::uint8_t i = 0; i < 3; ++i) recorder.client->SendBinary(std::vector<std::uint8_t>{i});
    recorder.client->Close(4001, "done");
    // Close takes effect for the caller at once, before anything was sent: the client counts as
    // not open and refuses the 9.
    EXPECT_FALSE(recorder.client->IsOpen());
    EXPECT_FALSE(recorder.client->SendBinary(std::vector<std::uint8_t>{9}));

    // The waits poll io through the server's pump, which is what sends the queue.
    for (std::uint8_t i = 0; i < 3; ++i) EXPECT_EQ(peer->WaitForFrame(kWait), (Frame{i}));
    ASSERT_TRUE(peer->WaitForClose(kWait));
    EXPECT_EQ(peer->ClientCloseCode(), 4001);
    ASSERT_TRUE(io.PollUntil([&] { return recorder.Ended(); }, kWait));
    // A close that the client asked for still produces the closed event, exactly once.
    EXPECT_EQ(recorder.Count<Closed>(), 1u);
    EXPECT_EQ(recorder.Count<WebSocketError>(), 0u);
    // No fourth frame arrived, so the refused message was dropped and not queued behind the close.
    EXPECT_EQ(peer->QueuedFrames(), 0u);
}

TEST_F(WebSocketClientTest, DestroyingTheClientInsideAnEventStopsEverything) {
    WebSocketEndpoint server(Options());
    RecordingClient recorder(io, server.Url("/game"));
    auto peer = OpenAndAccept(recorder, server);
    ASSERT_TRUE(peer);
    int messages = 0;
    // Replaces the recorder's own message handler, which is why the event list below holds only
    // the opening.
    recorder.client->SetOnBinaryMessage([&](const std::vector<std::uint8_t>&) {
        ++messages;
        // The last statement on purpose: it destroys the client that is calling this handler, so
        // nothing captured is used after it.
        recorder.client.reset();
    });
    // Two messages in one burst, so the second may already be in the client's buffer when the
    // first one destroys it.
    peer->SendRaw(std::vector<std::uint8_t>{0x82, 0x01, 0x01, 0x82, 0x01, 0x02});
    ASSERT_TRUE(io.PollUntil([&] { return messages > 0; }, kWait));
    // Destroying the client also has to close its socket, which the server sees as the end.
    EXPECT_TRUE(peer->WaitForClose(kWait));
    io.PollUntil([] { return false; }, 100ms);
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(recorder.events.size(), 1u);  // only the open
}

TEST_F(WebSocketClientTest, AMessageHandlerReplacedInsideItsOwnCallRunsToItsEnd) {
    WebSocketEndpoint server(Options());
    RecordingClient recorder(io, server.Url("/game"));
    auto peer = OpenAndAccept(recorder, server);
    ASSERT_TRUE(peer);
    std::vector<std::string> calls;
    // Small enough to be stored inside the handler object, and it uses its captures after
    // replacing itself.
    recorder.client->SetOnBinaryMessageView([&recorder, &calls](std::span<const std::uint8_t>) {
        // Sets a new handler while the old one is still running. The client has to keep the
        // running one until it returns.
        recorder.client->SetOnBinaryMessageView(
            [&calls](std::span<const std::uint8_t> m) { calls.push_back("second " + std::to_string(m.size())); });
        // Uses a capture after the replacement: had the old handler been destroyed by then, this
        // would read freed storage.
        calls.push_back("first");
    });
    // One byte, then two bytes in the same burst, so the new handler must already take the second
    // message, which gives the text second 2.
    peer->SendRaw(std::vector<std::uint8_t>{0x82, 0x01, 0x01, 0x82, 0x02, 0x02, 0x03});
    ASSERT_TRUE(io.PollUntil([&] { return calls.size() >= 2; }, kWait));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second 2"}));
}

// The sink replaces the message handler while it is set, whatever the frame's form (a small
// frame, a 16-bit length, fragments), and one cleared inside its own call gets nothing
// more; a handler set afterwards takes the messages again.
TEST_F(WebSocketClientTest, AMessageSinkTakesTheMessagesInPlaceOfTheHandlerUntilCleared) {
    // Records only the sizes, as the span it gets is a view of the message and not a copy.
    struct Sink : WebSocketClient::MessageSink {
        void OnBinaryMessage(std::span<const std::uint8_t> m) override {
            sizes.push_back(m.size());
            // Clears itself from inside its own call, after the third message, while the fourth is
            // already in the same burst.
            if (sizes.size() == 3) client->SetMessageSink(nullptr);
        }
        WebSocketClient* client = nullptr;
        std::vector<std::size_t> sizes;
    };
    WebSocketEndpoint server(Options());
    RecordingClient recorder(io, server.Url("/game"));
    auto peer = OpenAndAccept(recorder, server);
    ASSERT_TRUE(peer);
    Sink sink;
    // A plain pointer, used only inside calls that this same client makes.
    sink.client = recorder.client.get();
    recorder.client->SetMessageSink(&sink);
    std::vector<std::uint8_t> stream{0x82, 0x01, 0x01};
    // A length field of 126 means that 16 bits of length follow: 01 2c is 300, the number of bytes
    // added next.
    stream.insert(stream.end(), {0x82, 126, 0x01, 0x2c});
    stream.resize(stream.size() + 300, 0x05);
    // 02 starts a binary message without the final bit and holds one byte; 80 ends it with two
    // more, so the sink gets one message of three bytes. The frame with 0a is the fourth message.
    stream.insert(stream.end(), {0x02, 0x01, 0x07, 0x80, 0x02, 0x08, 0x09, 0x82, 0x01, 0x0a});
    peer->SendRaw(stream);
    ASSERT_TRUE(io.PollUntil([&] { return sink.sizes.size() >= 3; }, kWait));
    // Leaves time for the fourth message to turn up in the wrong place.
    io.PollUntil([] { return false; }, 100ms);
    EXPECT_EQ(sink.sizes, (std::vector<std::size_t>{1, 300, 3}));
    EXPECT_EQ(recorder.Count<Message>(), 0u);  // the fourth went nowhere

    // The sink is set once more and then a handler: the later call wins, so the sink's count stays
    // at 3 and the message goes to the handler.
    recorder.client->SetMessageSink(&sink);
    recorder.client->SetOnBinaryMessage(
        [&](const std::vector<std::uint8_t>& m) { recorder.events.emplace_back(Message{m}); });
    peer->Send(std::vector<std::uint8_t>{4, 2});
    ASSERT_TRUE(io.PollUntil([&] { return recorder.Count<Message>() == 1; }, kWait));
    EXPECT_EQ(recorder.Last<Message>()->bytes, (std::vector<std::uint8_t>{4, 2}));
    EXPECT_EQ(sink.sizes.size(), 3u);
}

TEST_F(WebSocketClientTest, OpeningFailuresAreErrorEvents) {
    // A port nothing listens on: bound, then released.
    std::uint16_t freePort;
    {
        // A context of its own, used only to hold the port for a moment; the port is free again at
        // the end of the block.
        boost::asio::io_context context;
        boost::asio::ip::tcp::acceptor acceptor(context, {boost::asio::ip::make_address("127.0.0.1"), 0});
        freePort = acceptor.local_endpoint().port();
    }
    struct Case {
        std::string url;
        const char* message;
    };
    // A refused connection, a scheme that is not for WebSockets, and a host with a space. The last
    // two fail before any network use.
    const std::vector<Case> cases{
        {"ws://127.0.0.1:" + std::to_string(freePort) + "/game", "Connecting failed"},
        {"http://127.0.0.1:1/game", "Invalid WebSocket URL"},
        {"ws://bad host/game", "Invalid WebSocket URL"},
    };
    for (const auto& c : cases) {
        RecordingClient recorder(io, c.url);
        recorder.client->Open();
        // A URL that is wrong from the start must not report from inside Open either, where the
        // caller may not be ready for an event.
        EXPECT_TRUE(recorder.events.empty()) << "events come from Poll only: " << c.url;
        ASSERT_TRUE(io.PollUntil([&] { return recorder.Ended(); }, kWait)) << c.url;
        // The error is the only event: no opening before it and no close after it.
        ASSERT_EQ(recorder.events.size(), 1u) << c.url;
        const auto* error = recorder.Last<WebSocketError>();
        ASSERT_NE(error, nullptr) << c.url;
        EXPECT_NE(error->Message.find(c.message), std::string::npos) << error->Message;
    }
}

TEST_F(WebSocketClientTest, UnreadableCaFileIsAnErrorEvent) {
    WebSocketSettings settings;
    // A CA file that was asked for and cannot be read has to fail the opening; it must not be
    // passed over in favour of other trust settings.
    settings.CaFile = "/nonexistent/ca.pem";
    RecordingClient recorder(io, "wss://localhost:1/game", settings);
    recorder.client->Open();
    ASSERT_TRUE(io.PollUntil([&] { return recorder.Ended(); }, kWait));
    const auto* error = recorder.Last<WebSocketError>();
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->Message.find("TLS set-up failed"), std::string::npos) << error->Message;
}

TEST_F(WebSocketClientTest, SilentServerTimesOutTheOpening) {
    // Accepts the connection and never answers the upgrade.
    boost::asio::io_context context;
    // The acceptor listens but no accept is started. The system still completes the TCP
    // connection, so the client gets past connecting and then waits for the upgrade answer.
    boost::asio::ip::tcp::acceptor acceptor(context, {boost::asio::ip::make_address("127.0.0.1"), 0});
    WebSocketSettings settings;
    // Well below kWait, so the client's own limit ends the attempt.
    settings.OpenTimeout = 200ms;
    RecordingClient recorder(io, "ws://127.0.0.1:" + std::to_string(acceptor.local_endpoint().port()) + "/game",
                             settings);
    recorder.client->Open();
    ASSERT_TRUE(io.PollUntil([&] { return recorder.Ended(); }, kWait));
    const auto* error = recorder.Last<WebSocketError>();
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->Message.find("timed out"), std::string::npos) << error->Message;
}

// A server below the WebSocket framing on 127.0.0.1: it answers the upgrade itself (with
// `headers` in place of the right ones when given) and writes `afterAnswer` in the same
// write, then records the frames the client sends until the connection ends.
class RawPeer {
public:
    // A frame as the client sent it, with the payload already unmasked; the key is kept so that
    // tests can compare the keys of two frames.
    struct ClientFrame {
        std::uint8_t opcode;
        bool masked;
        std::uint32_t key;
        std::vector<std::uint8_t> payload;
    };

    // The parameter hides the member of the same name, so it is the argument that gets moved. The
    // listener exists once the constructor returns, so a client may connect at any time after
    // that.
    explicit RawPeer(std::vector<std::uint8_t> afterAnswer, std::optional<std::string> headers = std::nullopt)
        : after(std::move(afterAnswer)), headers(std::move(headers)), acceptor(context, {Loopback(), 0}) {
        // Started before the thread: a context without work would let run return at once, and
        // nobody would answer.
        acceptor.async_accept(socket, [this](boost::system::error_code ec) {
            if (!ec) ReadRequest();
        });
        thread = std::thread([this] { context.run(); });
    }
    ~RawPeer() {
        // Stopping makes run return even while a read is pending, and the join must come before
        // the members go, because the thread uses them.
        context.stop();
        thread.join();
    }

    std::string Url() const { return "ws://127.0.0.1:" + std::to_string(acceptor.local_endpoint().port()) + "/game"; }

    // Returns a copy made under the lock, since the server's thread may be adding frames at the
    // same time.
    std::vector<ClientFrame> Frames() const {
        std::lock_guard lock(mutex);
        return frames;
    }
    std::string Request() const {
        std::lock_guard lock(mutex);
        return request;
    }
    // The peer needs no polling, having its own thread, but the client does: its frames go out
    // only while io is polled.
    bool WaitForFrames(std::size_t count, IoService& io) {
        return io.PollUntil([&] { return Frames().size() >= count; }, kWait);
    }

private:
    static boost::asio::ip::address Loopback() { return boost::asio::ip::make_address("127.0.0.1"); }

    void ReadRequest() {
        boost::asio::async_read_until(
            socket, incoming, "\r\n\r\n", [this](boost::system::error_code ec, std::size_t n) {
                if (ec) return;
                // The read may have taken in more than the header section; n counts up to and
                // including the blank line, so only that part is copied here and consumed.
                std::string text(static_cast<const char*>(incoming.data().data()), n);
                incoming.consume(n);
                {
                    // The lock covers the one assignment that the test thread can observe; the
                    // rest works on data of this thread.
                    std::lock_guard lock(mutex);
                    request = text;
                }
                const std::string name = "Sec-WebSocket-Key: ";
                const auto at = text.find(name);
                // Takes the text from the end of the field name to the end of that line. Without
                // the field the key is empty, and the answer then cannot match.
                const std::string key = at == std::string::npos
                                            ? ""
                                            : text.substr(at + name.size(), text.find("\r\n", at) - at - name.size());
                const std::string right = "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
                                          WebSocketHandshake::AcceptFor(key) + "\r\n";
                // "{right}" in the given headers stands for the right ones.
                std::string given = headers.value_or(right);
                // The 7 is the length of the marker, so the text around it is kept.
                if (const auto at = given.find("{right}"); at != std::string::npos) given.replace(at, 7, right);
                // A member and not a local, because the asynchronous write needs the buffer until
                // it has finished.
                answer = "HTTP/1.1 101 Switching Protocols\r\n" + given + "\r\n";
                // In one buffer with the answer, so the client may receive the first frames
                // together with the end of the HTTP header.
                answer.append(after.begin(), after.end());
                boost::asio::async_write(socket, boost::asio::buffer(answer),
                                         [this](boost::system::error_code ec, std::size_t) {
                                             if (!ec) ReadFrames();
                                         });
            });
    }

    void ReadFrames() {
        // Each read adds to what is left in the buffer and then starts the next one. An error,
        // such as the client closing, ends the chain; the frames taken so far stay available.
        socket.async_read_some(incoming.prepare(4096), [this](boost::system::error_code ec, std::size_t n) {
            if (ec) return;
            incoming.commit(n);
            // One read can bring several frames or only a part of one, so whole frames are taken
            // until what is left is incomplete.
            while (TakeFrame()) {
            }
            ReadFrames();
        });
    }

    // One whole client frame from `incoming`, unmasked.
    bool TakeFrame() {
        // The early returns below consume nothing, so an incomplete frame stays in the buffer and
        // is parsed again from its start after the next read.
        const auto* bytes = static_cast<const std::uint8_t*>(incoming.data().data());
        const std::size_t size = incoming.size();
        if (size < 2) return false;
        const bool masked = (bytes[1] & 0x80) != 0;
        // Lengths up to 125 are given directly; 126 means that two bytes of length follow, 127
        // that eight do.
        std::size_t length = bytes[1] & 0x7f;
        std::size_t at = 2;
        if (length >= 126) {
            const std::size_t lengthSize = length == 126 ? 2 : 8;
            if (size < at + lengthSize) return false;
            length = 0;
            // Big-endian: for a payload of 300 the bytes 01 2c give 1, then (1 << 8) | 0x2c = 300.
            for (std::size_t i = 0; i < lengthSize; ++i) length = (length << 8) | bytes[at + i];
            at += lengthSize;
        }
        // Stays zero for an unmasked frame, so the XOR below then leaves the payload as it is.
        std::uint8_t mask[4] = {0, 0, 0, 0};
        if (masked) {
            if (size < at + 4) return false;
            std::copy(bytes + at, bytes + at + 4, mask);
            at += 4;
        }
        // The header is complete at this point, but the payload may not be.
        if (size < at + length) return false;
        // The low four bits are the opcode; the final bit is dropped, so a fragment looks like any
        // other frame here. The first mask byte ends up in the lowest bits of the key.
        ClientFrame frame{static_cast<std::uint8_t>(bytes[0] & 0x0f),
                          masked,
                          static_cast<std::uint32_t>(mask[0] | mask[1] << 8 | mask[2] << 16 | mask[3] << 24),
                          {}};
        // The four mask bytes repeat over the payload: byte 5 uses mask[1], as 5 & 3 is 1.
        for (std::size_t i = 0; i < length; ++i) frame.payload.push_back(bytes[at + i] ^ mask[i & 3]);
        // Comes after the payload was copied, because consuming makes the pointer into the buffer
        // invalid.
        incoming.consume(at + length);
        std::lock_guard lock(mutex);
        frames.push_back(std::move(frame));
        return true;
    }

    std::vector<std::uint8_t> after;
    std::optional<std::string> headers;
    // Declared before the acceptor and the socket, which are built on it and have to be destroyed
    // before it.
    boost::asio::io_context context;
    boost::asio::ip::tcp::acceptor acceptor;
    boost::asio::ip::tcp::socket socket{context};
    boost::asio::streambuf incoming;
    std::string answer;
    // Guards the request and the frames, the two things the server's thread writes and a test
    // reads. It is mutable so that the const getters can lock it.
    mutable std::mutex mutex;
    std::string request;
    std::vector<ClientFrame> frames;
    // Assigned at the end of the constructor, when every member that its handlers use exists.
    std::thread thread;
};

TEST_F(WebSocketClientTest, TheUpgradeRequestCarriesAFreshKeyAndTheHostAndFramesAfterTheAnswerAreKept) {
    // Two messages in the same write as the 101 answer.
    RawPeer first({0x82, 0x02, 1, 2, 0x82, 0x01, 3});
    // Sends nothing after its answer; it is there to receive a second request whose key can be
    // compared with the first.
    RawPeer second({});
    RecordingClient recorder(io, first.Url());
    RecordingClient other(io, second.Url());
    recorder.client->Open();
    other.client->Open();
    // The wait covers both clients, as both need the same polling.
    ASSERT_TRUE(io.PollUntil([&] { return recorder.Count<Message>() == 2 && other.client->IsOpen(); }, kWait));
    // Event 0 is the opening, so bytes that came along with the answer are still delivered after
    // it, and none are lost in the change from HTTP to frames.
    EXPECT_EQ(std::get<Message>(recorder.events[1]).bytes, (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(std::get<Message>(recorder.events[2]).bytes, (std::vector<std::uint8_t>{3}));

    const auto keyOf = [](const std::string& request) {
        const std::string name = "Sec-WebSocket-Key: ";
        const auto at = request.find(name);
        // Takes a fixed 24 characters; the two checks on the key below show that this is its full
        // length.
        return at == std::string::npos ? std::string() : request.substr(at + name.size(), 24);
    };
    const std::string request = first.Request();
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // request begins.
    EXPECT_EQ(request.rfind("GET /game HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("Host: 127.0.0.1:"), std::string::npos) << request;
    EXPECT_NE(request.find("Upgrade: websocket\r\n"), std::string::npos) << request;
    EXPECT_NE(request.find("Sec-WebSocket-Version: 13\r\n"), std::string::npos) << request;
    // 16 random bytes in base64.
    EXPECT_EQ(keyOf(request).size(), 24u);
    // 16 bytes are five groups of three and one left over: 5 * 4 + 4 = 24 characters, the last two
    // of them padding.
    EXPECT_EQ(keyOf(request).substr(22), "==");
    EXPECT_NE(keyOf(request), keyOf(second.Request()));
}

TEST_F(WebSocketClientTest, APingIsAnsweredWithAPongCarryingItsPayloadAndEveryClientFrameIsMasked) {
    // A ping with the payload hi, then a data frame whose arrival shows that the client read past
    // the ping.
    RawPeer peer({0x89, 0x02, 'h', 'i', 0x82, 0x01, 5});
    RecordingClient recorder(io, peer.Url());
    recorder.client->Open();
    ASSERT_TRUE(io.PollUntil([&] { return recorder.Count<Message>() == 1; }, kWait));
    // Waits for the pong before sending anything, so that it is certain to be frame 0 in the
    // checks below.
    ASSERT_TRUE(peer.WaitForFrames(1, io));
    ASSERT_TRUE(recorder.client->SendBinary(std::vector<std::uint8_t>{7, 8, 9}));
    // 300 bytes make the client use the 16-bit length form when it sends.
    ASSERT_TRUE(recorder.client->SendBinary(std::vector<std::uint8_t>(300, 6)));
    ASSERT_TRUE(peer.WaitForFrames(3, io));

    const auto frames = peer.Frames();
    // Opcode 0xa is a pong, and 0x2 below is binary data.
    EXPECT_EQ(frames[0].opcode, 0xa);
    EXPECT_EQ(frames[0].payload, (std::vector<std::uint8_t>{'h', 'i'}));
    EXPECT_EQ(frames[1].opcode, 0x2);
    EXPECT_EQ(frames[1].payload, (std::vector<std::uint8_t>{7, 8, 9}));
    EXPECT_EQ(frames[2].payload, std::vector<std::uint8_t>(300, 6));
    for (const auto& frame : frames) EXPECT_TRUE(frame.masked);
    // The key is chosen anew for each frame, not once for the connection.
    EXPECT_NE(frames[1].key, frames[2].key);
}

// Only the first fragment carries the binary opcode, 02; 00 continues it and 80 continues it with
// the final bit set. The ping 89 00 comes in between, which the protocol allows for control
// frames, and it must neither end the message nor add to it.
TEST_F(WebSocketClientTest, AFragmentedMessageIsDeliveredWhole) {
    // Three fragments with a ping between them, then a one-frame message.
    RawPeer peer({0x02, 0x01, 1, 0x00, 0x02, 2, 3, 0x89, 0x00, 0x80, 0x01, 4, 0x82, 0x01, 5});
    RecordingClient recorder(io, peer.Url());
    recorder.client->Open();
    ASSERT_TRUE(io.PollUntil([&] { return recorder.Count<Message>() == 2; }, kWait));
    EXPECT_EQ(std::get<Message>(recorder.events[1]).bytes, (std::vector<std::uint8_t>{1, 2, 3, 4}));
    // The next message starts empty: nothing of the four joined bytes is carried over.
    EXPECT_EQ(std::get<Message>(recorder.events[2]).bytes, (std::vector<std::uint8_t>{5}));
}

// The header lines that the server answers with and the exact reason expected in the error.
struct BadAnswerCase {
    const char* name;
    std::string headers;
    const char* message;
};

class WebSocketBadUpgradeAnswerTest : public WebSocketClientTest,
                                      public ::testing::WithParamInterface<BadAnswerCase> {};

TEST_P(WebSocketBadUpgradeAnswerTest, IsAnUpgradeFailure) {
    RawPeer peer({}, GetParam().headers);
    RecordingClient recorder(io, peer.Url());
    recorder.client->Open();
    ASSERT_TRUE(io.PollUntil([&] { return recorder.Ended(); }, kWait));
    // The status line said 101, yet no opening is reported, because the headers are checked first.
    ASSERT_EQ(recorder.events.size(), 1u);
    const auto* error = recorder.Last<WebSocketError>();
    ASSERT_NE(error, nullptr);
    // The whole text is compared, so each case has to fail for its own reason and not for another
    // one.
    EXPECT_EQ(error->Message, std::string("WebSocket upgrade failed: ") + GetParam().message);
    // An answer of 101 with bad headers is not a refusal by the server, so no status is passed on.
    EXPECT_FALSE(error->HasResponse());
}

// The first four leave out or spoil one of the required fields. The last two keep the right fields
// through the marker and add one the client did not ask for, so that addition alone has to cause
// the failure.
INSTANTIATE_TEST_SUITE_P(
    Answers, WebSocketBadUpgradeAnswerTest,
    ::testing::Values(
        BadAnswerCase{"WrongAccept", "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: AAAA\r\n",
                      "The WebSocket handshake Sec-WebSocket-Accept field is invalid"},
        BadAnswerCase{"NoAccept", "Upgrade: websocket\r\nConnection: Upgrade\r\n",
                      "The WebSocket handshake Sec-WebSocket-Accept field is missing"},
        BadAnswerCase{"NoUpgrade", "Connection: Upgrade\r\n", "The WebSocket handshake Upgrade field is missing"},
        BadAnswerCase{"ConnectionWithoutUpgrade", "Upgrade: websocket\r\nConnection: keep-alive\r\n",
                      "The WebSocket handshake Connection field is missing the upgrade token"},
        BadAnswerCase{"UnaskedExtension", "{right}Sec-WebSocket-Extensions: permessage-deflate\r\n",
                      "The server accepted a Sec-WebSocket-Extensions the client did not ask for"},
        BadAnswerCase{"UnaskedSubprotocol", "{right}Sec-WebSocket-Protocol: chat\r\n",
                      "The server chose a Sec-WebSocket-Protocol the client did not ask for"}),
    [](const auto& info) { return std::string(info.param.name); });

// The faulty bytes and the close code that the client has to answer with.
struct CloseCodeCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::uint16_t code;
};

// `frame` and then `more` bytes that the server is still sending when the client fails the
// connection: closing at once with them unread would reset the connection before the
// server reads the close frame.
std::vector<std::uint8_t> ThenMore(std::vector<std::uint8_t> frame, std::size_t more) {
    // The added zeros are never meant to be parsed, since the client has failed the connection at
    // the frame before them.
    frame.resize(frame.size() + more, 0x00);
    return frame;
}

class WebSocketProtocolErrorCloseTest : public WebSocketClientTest,
                                        public ::testing::WithParamInterface<CloseCodeCase> {};

TEST_P(WebSocketProtocolErrorCloseTest, TheServerGetsTheCloseCodeBeforeTheErrorIsReported) {
    // The faulty frame travels with the upgrade answer, so the client meets it right after the
    // opening.
    RawPeer peer(GetParam().bytes);
    WebSocketSettings settings;
    // Needed by the TooBig case, whose header 7e 01 00 announces 256 bytes; under the default
    // limit the client would wait for them.
    settings.MaxMessageSize = 64;
    RecordingClient recorder(io, peer.Url(), settings);
    recorder.client->Open();
    ASSERT_TRUE(io.PollUntil([&] { return recorder.Ended(); }, kWait));
    ASSERT_NE(recorder.Last<WebSocketError>(), nullptr);
    // The peer stores frames on its own thread, so the close frame may show up there slightly
    // after the client's error event.
    ASSERT_TRUE(peer.WaitForFrames(1, io));
    const auto frame = peer.Frames().back();
    EXPECT_EQ(frame.opcode, 0x8);
    // Two bytes means a code without a reason; the assertion also protects the indexing that
    // follows.
    ASSERT_EQ(frame.payload.size(), 2u);
    // The code is big-endian, so 03 ea gives 1002. The shift binds tighter than the OR, so no
    // brackets are needed.
    EXPECT_EQ(frame.payload[0] << 8 | frame.payload[1], GetParam().code);
}

// 1002 stands for a protocol error and 1009 for a message that is too big. The last case adds 512
// KiB behind the bad frame, so that data is still coming in while the client closes.
INSTANTIATE_TEST_SUITE_P(Frames, WebSocketProtocolErrorCloseTest,
                         ::testing::Values(CloseCodeCase{"ReservedBit", {0xc2, 0x01, 0x00}, 1002},
                                           CloseCodeCase{"TooBig", {0x82, 0x7e, 0x01, 0x00}, 1009},
                                           CloseCodeCase{"WhileTheServerKeepsSending",
                                                         ThenMore({0xc2, 0x01, 0x00}, 512 * 1024), 1002}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebSocketClientTest, AServerCloseIsAnsweredWithItsCode) {
    // A message, then a close frame with 0f a1, which is 4001, and no reason text.
    RawPeer peer({0x82, 0x01, 1, 0x88, 0x02, 0x0f, 0xa1});
    RecordingClient recorder(io, peer.Url());
    recorder.client->Open();
    ASSERT_TRUE(io.PollUntil([&] { return recorder.Ended(); }, kWait));
    ASSERT_EQ(recorder.Count<Message>(), 1u);
    ASSERT_NE(recorder.Last<Closed>(), nullptr);
    EXPECT_EQ(recorder.Last<Closed>()->code, 4001);
    // The answer to the close is recorded on the peer's thread, so it has to be waited for
    // separately from the closed event.
    ASSERT_TRUE(peer.WaitForFrames(1, io));
    EXPECT_EQ(peer.Frames().back().opcode, 0x8);
    // The client sends back the same two bytes, so the server can see that its own code was
    // understood.
    EXPECT_EQ(peer.Frames().back().payload, (std::vector<std::uint8_t>{0x0f, 0xa1}));
}

}  // namespace
}  // namespace tolvan::platform
