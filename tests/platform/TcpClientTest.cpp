/*
 * Exercises the blocking TcpClient against a TcpEndpoint on the local machine: connecting,
 * writing, reading, and how timeouts and a closing peer show up as a NetworkError. The server
 * hands a connection to the test only after the client has sent the opening zero byte, so most
 * tests write that byte before they ask for the peer. From then on the client sees the stream as
 * plain bytes, and it is the server's Send that puts a two-byte length in front of each frame.
 */
#include "platform/TcpClient.h"

#include <gtest/gtest.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "testserver/net/TcpEndpoint.h"

namespace tolvan::platform {
namespace {

using namespace std::chrono_literals;
using testserver::Frame;
using testserver::TcpEndpoint;

// The limit for steps that should succeed; the client's own timeouts below are shorter.
constexpr auto kWait = 5000ms;

// Returns a port that had a listener a moment ago and has none now: the acceptor closes on return,
// so connecting to it is refused.
std::uint16_t FreePort() {
    boost::asio::io_context context;
    boost::asio::ip::tcp::acceptor acceptor(context, {boost::asio::ip::make_address("127.0.0.1"), 0});
    return acceptor.local_endpoint().port();
}

// Waits (up to kWait) until at least `count` bytes can be read.
bool WaitForAvailable(TcpClient& client, std::size_t count) {
    // PollReadable is used only as a pause of up to 1 ms. Its result cannot end the loop, since it
    // turns true with the first byte while the caller may need more.
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (client.Available() < count) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.PollReadable(std::chrono::milliseconds(1));
    }
    return true;
}

class TcpClientTest : public ::testing::Test {
protected:
    // Not done in SetUp because some tests need a client that has not connected yet. The send and
    // receive limits keep a broken exchange from blocking for good.
    void Connect() {
        client.Connect("127.0.0.1", server.Port(), 3000ms);
        client.SetSendTimeout(3000ms);
        client.SetReceiveTimeout(3000ms);
    }

    // Declared before the client, so the client is destroyed first, while the server still exists.
    TcpEndpoint server;
    TcpClient client;
};

TEST_F(TcpClientTest, FramesTravelBothWaysAfterTheOpeningByte) {
    Connect();
    EXPECT_TRUE(client.IsConnected());
    // The server hands the connection over only once the opening 00 arrived.
    EXPECT_EQ(server.WaitForConnection(100ms), nullptr);
    // The frame is a big-endian length, 00 03, followed by three bytes of payload; the server
    // gives back the payload alone.
    const std::vector<std::uint8_t> opening{0x00}, frame{0x00, 0x03, 0x01, 0x02, 0x03};
    client.Write(opening);
    client.Write(frame);
    client.Flush();
    auto peer = server.WaitForConnection(kWait);
    ASSERT_TRUE(peer);
    EXPECT_EQ(peer->WaitForFrame(kWait), (Frame{0x01, 0x02, 0x03}));

    // 300 is 0x012c, so the header read below must be 01 2c. A length above 255 shows that both
    // bytes are used and in which order.
    std::vector<std::uint8_t> large(300, 0x5a);
    peer->Send(large);
    ASSERT_TRUE(WaitForAvailable(client, 2));
    const auto header = client.Read(2);
    EXPECT_EQ(header, (std::vector<std::uint8_t>{0x01, 0x2c}));
    // Only the two header bytes were waited for; Read blocks until all 300 bytes of the payload
    // are there.
    EXPECT_EQ(client.Read(300), large);
    EXPECT_EQ(client.Available(), 0u);
}

TEST_F(TcpClientTest, SingleByteStaysAvailableUntilRead) {
    Connect();
    client.Write(std::vector<std::uint8_t>{0x00});
    auto peer = server.WaitForConnection(kWait);
    ASSERT_TRUE(peer);
    // SendRaw adds no length, so exactly one byte arrives, half of a frame header.
    peer->SendRaw(std::vector<std::uint8_t>{0x00});
    ASSERT_TRUE(WaitForAvailable(client, 1));
    EXPECT_EQ(client.Available(), 1u);
    EXPECT_TRUE(client.PollReadable());
    peer->SendRaw(std::vector<std::uint8_t>{0x01, 0x7f});
    // Three in all: the first byte was counted but not taken, so it must still lead the two that
    // follow.
    ASSERT_TRUE(WaitForAvailable(client, 3));
    EXPECT_EQ(client.Read(3), (std::vector<std::uint8_t>{0x00, 0x01, 0x7f}));
}

TEST_F(TcpClientTest, ConnectionRefusedFailsAtOnce) {
    try {
        client.Connect("127.0.0.1", FreePort(), 3000ms);
        // FAIL returns from the test, so this is reached only if no exception was thrown.
        FAIL() << "connect succeeded";
    } catch (const NetworkError& e) {
        // A refusal is kept apart from a timeout, so a caller can react to each in its own way.
        EXPECT_EQ(e.GetKind(), NetworkError::Kind::Failed);
        EXPECT_NE(std::string(e.what()).find("Connecting failed"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(client.IsConnected());
    // Writing without a connection throws; the bytes are not dropped in silence.
    EXPECT_THROW(client.Write(std::vector<std::uint8_t>{0}), NetworkError);
}

TEST_F(TcpClientTest, ReadFromASilentServerTimesOut) {
    Connect();
    // Replaces the 3000 ms set by Connect. The opening byte was not sent, so the server has no
    // reason to send anything.
    client.SetReceiveTimeout(200ms);
    try {
        client.Read(2);
        FAIL() << "read succeeded";
    } catch (const NetworkError& e) {
        EXPECT_TRUE(e.IsTimeout()) << e.what();
    }
    // A timed-out read also ends the connection: the caller has to connect again and cannot simply
    // retry the read.
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(TcpClientTest, PeerCloseShowsAsReadableWithNothingAvailable) {
    Connect();
    client.Write(std::vector<std::uint8_t>{0x00});
    auto peer = server.WaitForConnection(kWait);
    ASSERT_TRUE(peer);
    EXPECT_FALSE(client.PollReadable());
    // The frame of one byte goes out as 00 01 42, the three bytes read below, and the close must
    // not overtake them.
    peer->Send(std::vector<std::uint8_t>{0x42});
    peer->Close();
    ASSERT_TRUE(WaitForAvailable(client, 3));
    EXPECT_EQ(client.Read(3), (std::vector<std::uint8_t>{0x00, 0x01, 0x42}));

    const auto deadline = std::chrono::steady_clock::now() + kWait;
    // The end of the stream can arrive a little after the data, so this waits for the socket to
    // turn readable once more.
    while (!client.PollReadable(std::chrono::milliseconds(1)) && std::chrono::steady_clock::now() < deadline) {
    }
    EXPECT_TRUE(client.PollReadable());
    // Readable with nothing available is the sign of a closed peer; the next Read turns it into
    // the error kind Closed.
    EXPECT_EQ(client.Available(), 0u);
    try {
        client.Read(1);
        FAIL() << "read succeeded";
    } catch (const NetworkError& e) {
        EXPECT_EQ(e.GetKind(), NetworkError::Kind::Closed) << e.what();
    }
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(TcpClientTest, ServerDropsAStreamThatDoesNotOpenWithZero) {
    Connect();
    client.Write(std::vector<std::uint8_t>{0x01, 0x00, 0x00});
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (server.ProtocolErrors() == 0 && std::chrono::steady_clock::now() < deadline) {
        // The wait needs nothing from the client; this is just a short pause between looks at the
        // server's counter.
        client.PollReadable(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(server.ProtocolErrors(), 1u);
    EXPECT_EQ(server.TryTakeConnection(), nullptr);
}

TEST(TcpClientConnectTest, ConnectToAFullBacklogTimesOut) {
    // A listener that never accepts, its backlog filled: the kernel then
    // leaves further handshakes unanswered.
    boost::asio::io_context context;
    // Opened, bound and set to listen by hand, because the constructor that takes an endpoint
    // starts listening itself with a larger backlog.
    boost::asio::ip::tcp::acceptor acceptor(context);
    const boost::asio::ip::tcp::endpoint endpoint(boost::asio::ip::make_address("127.0.0.1"), 0);
    acceptor.open(endpoint.protocol());
    acceptor.bind(endpoint);
    acceptor.listen(0);
    const auto port = acceptor.local_endpoint().port();
    // The connected fillers are kept so that they go on occupying the backlog; closing them could
    // make room for the client under test.
    std::vector<std::unique_ptr<TcpClient>> fillers;
    for (int i = 0; i < 4; ++i) {
        auto filler = std::make_unique<TcpClient>();
        try {
            filler->Connect("127.0.0.1", port, 200ms);
        } catch (const NetworkError&) {
            // A filler that times out proves the point already, so four attempts are an upper
            // limit and not a requirement.
            break;  // the backlog is full already
        }
        fillers.push_back(std::move(filler));
    }
    TcpClient client;
    try {
        client.Connect("127.0.0.1", port, 300ms);
        // How many connections fit beyond a backlog of 0 is up to the kernel, so a successful
        // connect skips the test and does not fail it.
        GTEST_SKIP() << "this kernel accepted beyond the backlog";
    } catch (const NetworkError& e) {
        EXPECT_TRUE(e.IsTimeout()) << e.what();
    }
    EXPECT_FALSE(client.IsConnected());
}

}  // namespace
}  // namespace tolvan::platform
