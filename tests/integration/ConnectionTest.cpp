// The client's connection against the loopback game server: real sockets, the client's
// frame loop on a manual clock.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/events/EventBus.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "net/dispatch/ModuleHold.h"
#include "net/transport/NetworkPoll.h"
#include "net/transport/ServerConnection.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeSyncBehaviour.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "net/transport/WebSocketNetworkLayer.h"
#include "net/transport/WebSocketNetworkLayerLaggy.h"
#include "platform/IoService.h"
#include "protocol/DisconnectModule.h"
#include "protocol/ModuleCodec.h"
#include "protocol/ModuleFactory.h"
#include "protocol/ObjectInteractionModule.h"
#include "protocol/PingPongModule.h"
#include "protocol/TimeRequestModule.h"
#include "protocol/TimeResponseModule.h"
#include "support/LogCapture.h"
#include "support/TestCertificates.h"
#include "testserver/game/GameServer.h"
#include "testserver/net/HttpEndpoint.h"

namespace tolvan {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testserver::GameConnection;
using testserver::GameServer;
using testserver::GameServerOptions;
using testsupport::TestCertificates;

// Messages carry kStart plus a small offset, and the journal prints just the offset: kStart + 7 is
// logged as "time 7".
constexpr std::int64_t kStart = 1767225600000;  // the manual clock's UTC start
// The &, = and # have a meaning in a URL and so show whether the query is encoded. The word
// "secret" survives that encoding, so one search of the log finds the token in either form.
constexpr const char* kToken = "tok&en=secret#1";

enum class Transport { Ws, Wss, Tcp };

const char* Name(Transport t) {
    switch (t) {
        case Transport::Ws: return "ws";
        case Transport::Wss: return "wss";
        case Transport::Tcp: return "tcp";
    }
    return "?";
}

// Joins a real server and client through local sockets. Handlers write what reaches them to the
// journal, and the tests compare that with what the peer sent. Two kinds of time are kept apart:
// waiting for sockets uses the steady clock, while game time moves only when a test advances the
// manual clock or runs frames with a step.
class ConnectionTest : public ::testing::Test {
protected:
    ConnectionTest() : clock(std::make_shared<engine::ManualClock>(kStart)), player(clock) {
        // The hold, the scene flag and the server time are reached through static calls and
        // outlive a test. They are put into a known state here, since a hold left over from a
        // scene change would keep modules from the handlers.
        ModuleHold::Release();
        Game::IsSceneLoaded().Set();
        ServerTime::Reset();
        NetworkPoll::Install(player);
        // Keeps a copy of the shared routes before replacing one. The new route captures this
        // fixture, so the destructor has to put the old routes back before the fixture is gone.
        savedRoutes = TolvanDispatcher::ObjectViews();
        TolvanDispatcher::ObjectViews().Dispatch = [this](const protocol::IModule& m, std::int32_t objId) {
            journal.push_back(std::string("view ") + m.getClassName() + " " + std::to_string(objId));
        };
        dispatcher = std::make_shared<TolvanDispatcher>();
        // The time is journalled and also passed on to ServerTime, as the clock delta test needs
        // real sync data and not just a log entry.
        dispatcher->AddSystemMessageHandler<protocol::TimeResponseModule>(
            [this](const protocol::TimeResponseModule& m) {
                journal.push_back("time " + std::to_string(m.clientTime - kStart));
                ServerTime::TimeResponse(m.clientTime, m.serverTime);
            });
        dispatcher->AddSystemMessageHandler<protocol::PingPongModule>([this](const protocol::PingPongModule& m) {
            journal.push_back(m.type == protocol::PingPongModule::Type::PONG ? "pong" : "ping");
        });
        dispatcher->AddSystemMessageHandler<protocol::DisconnectModule>(
            [this](const protocol::DisconnectModule&) { journal.push_back("disconnect module"); });
        // The owner pumps its connection in its own per-frame update.
        player.AddPhaseCallback(engine::FramePhase::Update, [this] {
            // There is no connection before Connect, or between the rounds of a test that resets
            // it, yet frames may still run then.
            if (connection) connection->Update();
        });
    }

    ~ConnectionTest() override {
        // The connection goes first because its OnDisconnect and the handlers it feeds write to
        // this fixture's journal. The lines after it undo the shared settings a test may have
        // changed: the routes, the CA file and the quitting state.
        connection.reset();
        TolvanDispatcher::ObjectViews() = savedRoutes;
        WebSocketNetworkLayer::DefaultSettings() = {};
        engine::Application::Reset();
        ServerTime::Reset();
    }

    // Call this before Connect, which takes the port or URL from the server and, for wss, depends
    // on the CA file set here. The returned reference lasts until the server is reset or replaced.
    GameServer& Server(const testsupport::CertificatePair* tls = nullptr) {
        GameServerOptions options;
        // The client's sockets are polled on the test's own thread. A server wait that blocked
        // this thread without polling them would hold up the very client it is waiting for.
        options.WebSocket.WaitPump = [] { platform::IoService::Main().Poll(); };
        if (tls) {
            options.WebSocket.Tls = true;
            options.WebSocket.CertFile = tls->CertFile;
            options.WebSocket.KeyFile = tls->KeyFile;
            // This default is shared by layers created later, so it stays in force until the
            // destructor clears it.
            WebSocketNetworkLayer::DefaultSettings().CaFile = TestCertificates::Get().CaFile;
        }
        server = std::make_unique<GameServer>(options);
        return *server;
    }

    // A new connection attempt as the login flow makes it.
    void Connect(Transport transport, bool loggedIn = true) {
        connection = std::make_unique<ServerConnection>();
        // Set before connecting, so that a loss at any later point reaches the journal.
        connection->OnDisconnect = [this] { journal.push_back("lost"); };
        GameserverLoginData login{AuthProvider::guest, kToken, "session 1", "en"};
        // TCP takes a host and a port, whereas a WebSocket gets everything in its URL and a port
        // of 0. The peer is the server's end of the same connection, through which tests send to
        // the client.
        if (transport == Transport::Tcp) {
            connection->InitializeNetworkLayer(NetworkLayerTypes::TcpSocket);
            connection->Connect("127.0.0.1", server->TcpPort(), login);
            peer = server->WaitForTcpConnection();
        } else {
            connection->InitializeNetworkLayer(transport == Transport::Wss ? NetworkLayerTypes::WebSocketSecure
                                                                           : NetworkLayerTypes::WebSocket);
            connection->Connect(server->WebSocketUrl(), 0, login);
            peer = server->WaitForConnection();
        }
        ASSERT_TRUE(peer);
        ASSERT_TRUE(FramesUntil([&] { return connection->IsConnected(); }));
        // While IsConnecting is set, a lost connection is not reported. Clearing it stands for a
        // finished login; tests of the reporting itself pass false and clear it later.
        if (loggedIn) connection->IsConnecting = false;
    }

    // Frames at the clock's current time until `done` (checked after each frame); the
    // sockets are waited on in between, never the clock.
    bool FramesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 5000ms) {
        // The deadline is in steady time because the manual clock stands still here. Otherwise a
        // wait for the network would also use up game time and could set off the keep-alive or a
        // time sync.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            player.Frame();
            if (done()) return true;
            // The predicate is never true, so this simply polls the sockets for a millisecond.
            platform::IoService::Main().PollUntil([] { return false; }, 1ms);
        }
        return false;
    }

    // Looks for an entry anywhere, ignoring its position and how often it occurs; tests that care
    // about order compare the journal itself.
    bool JournalHas(const std::string& entry) const {
        return std::find(journal.begin(), journal.end(), entry) != journal.end();
    }

    // Puts the client into a scene change: modules are held, and the flag is down until a test
    // sets it again. Setting the flag is what ends the hold and replays the modules.
    void BeginSceneChange() {
        ModuleHold::Hold();
        Game::IsSceneLoaded().Unset();
        Game::EventBus().Post(TolvanEvent::OnSceneChange);
    }

    // Members are built in this order, so the clock exists before the player that takes it. They
    // are destroyed in reverse, which puts the connection ahead of the server and the dispatcher.
    std::shared_ptr<engine::ManualClock> clock;
    engine::Player player;
    ObjectViewRoutes savedRoutes;
    std::shared_ptr<TolvanDispatcher> dispatcher;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<ServerConnection> connection;
    std::shared_ptr<GameConnection> peer;
    std::vector<std::string> journal;
};

TEST_F(ConnectionTest, ConnectsAndTalksOverEveryTransport) {
    for (Transport t : {Transport::Ws, Transport::Wss, Transport::Tcp}) {
        SCOPED_TRACE(Name(t));
        // One fixture serves all rounds, so entries of the previous transport have to go.
        journal.clear();
        // Starts before the connection is made, so the search for the token below also covers what
        // is logged while connecting.
        testing::LogCapture log;
        Server(t == Transport::Wss ? &TestCertificates::Get().Server : nullptr);
        Connect(t);
        if (t == Transport::Tcp) {
            // The endpoint hands a connection over only after its opening 00 byte.
            EXPECT_EQ(server->Tcp()->ProtocolErrors(), 0u);
        } else {
            // & becomes %26, = becomes %3D, # becomes %23 and the space %20. Left as they are, &
            // would begin a new parameter and # would cut off the rest of the query.
            EXPECT_EQ(peer->Target(),
                      "/game?token_type=guest&token=tok%26en%3Dsecret%231&sessionId=session%201&lang=en");
        }

        connection->Send(protocol::TimeRequestModule(kStart + 7));
        // Waiting until the request has been answered fixes the order: the time answer is sent
        // before the interaction module, so the journal can be compared exactly.
        EXPECT_TRUE(server->WaitForAnswered(protocol::TimeRequestModule::kInfo, 1));
        peer->Send(protocol::ObjectInteractionModule(12, 0, 0));
        EXPECT_TRUE(FramesUntil([&] { return journal.size() >= 2; }));
        EXPECT_THAT(journal, ElementsAre("time 7", "view ObjectInteractionModule 12"));

        connection->Send(protocol::PingPongModule(protocol::PingPongModule::Type::PONG));
        EXPECT_TRUE(peer->WaitFor<protocol::PingPongModule>());
        EXPECT_FALSE(log.AnyContains("secret"));

        // The client leaves first, so that the peer can observe the close while the server still
        // exists.
        connection.reset();
        EXPECT_TRUE(peer->WaitForClose());
        server.reset();
    }
}

TEST_F(ConnectionTest, TwoModulesArrivingInOneFrameAreBothDispatchedInOrder) {
    Server();
    Connect(Transport::Ws);
    peer->Send(protocol::TimeResponseModule(kStart + 1, 0));
    peer->Send(protocol::TimeResponseModule(kStart + 2, 0));
    // The queue length belongs to the WebSocket layer and not to the general connection, hence the
    // cast.
    auto* layer = dynamic_cast<WebSocketNetworkLayer*>(connection->Network());
    ASSERT_NE(layer, nullptr);
    // Both arrive between two frames: the sockets are polled, no frame runs.
    ASSERT_TRUE(platform::IoService::Main().PollUntil([&] { return layer->QueuedModules() == 2; }, 5000ms));
    // Receiving only queues a module; handlers run in a frame. A single frame then has to empty
    // both entries.
    EXPECT_THAT(journal, IsEmpty());
    player.Frame();
    EXPECT_THAT(journal, ElementsAre("time 1", "time 2"));
}

// Thousands of messages in one write reach the client in few reads: the queue still stops
// at its bound, the rest waiting in the socket's buffer, and comes out whole and in order,
// before the server's close that followed them.
TEST_F(ConnectionTest, OneReadOfManyMessagesFillsTheQueueOnlyToItsBound) {
    Server();
    Connect(Transport::Ws);
    auto* layer = dynamic_cast<WebSocketNetworkLayer*>(connection->Network());
    ASSERT_NE(layer, nullptr);
    constexpr int kSent = 6000;
    std::vector<testserver::Frame> frames;
    for (int i = 1; i <= kSent; ++i) frames.push_back(protocol::encodeModule(protocol::TimeResponseModule(kStart + i, 0)));
    // FrameBatch joins all messages into one buffer, so a single read may bring in far more of
    // them than the queue may hold.
    peer->SendRaw(peer->FrameBatch(frames));
    peer->Close(1000);
    ASSERT_TRUE(platform::IoService::Main().PollUntil([&] { return layer->ReadPaused(); }, 5000ms));
    // Polls on for 300 ms with a predicate that never holds. Reading that had not really stopped
    // would push the queue past its bound in this time.
    platform::IoService::Main().PollUntil([] { return false; }, 300ms);
    EXPECT_EQ(layer->QueuedModules(), WebSocketNetworkLayer::MaxQueuedModules);

    ASSERT_TRUE(FramesUntil([&] { return journal.size() >= static_cast<std::size_t>(kSent); }, 60000ms));
    // The wait ends at 6000 or more entries, so the exact count is what rules out duplicates.
    EXPECT_EQ(journal.size(), static_cast<std::size_t>(kSent));
    EXPECT_EQ(journal.front(), "time 1");
    EXPECT_EQ(journal.back(), "time " + std::to_string(kSent));
}

// A server sending faster than the frames dispatch: reading from the socket pauses once the
// queue is full, so the backlog waits in the sockets rather than in the client's memory,
// and every module still arrives, in order, once the frames catch up.
TEST_F(ConnectionTest, AFloodIsHeldBackThroughTheSocketAndNothingIsDropped) {
    Server();
    Connect(Transport::Ws);
    auto* layer = dynamic_cast<WebSocketNetworkLayer*>(connection->Network());
    ASSERT_NE(layer, nullptr);
    constexpr int kSent = 30000;
    // Sent one by one without running a frame, so nothing leaves the client's queue while it
    // fills.
    for (int i = 1; i <= kSent; ++i) peer->Send(protocol::TimeResponseModule(kStart + i, 0));
    ASSERT_TRUE(platform::IoService::Main().PollUntil([&] { return layer->ReadPaused(); }, 5000ms));
    platform::IoService::Main().PollUntil([] { return false; }, 300ms);
    // At most one read's worth beyond the bound; without it the whole flood would be queued.
    EXPECT_GE(layer->QueuedModules(), WebSocketNetworkLayer::MaxQueuedModules);
    // The queue may overshoot its bound by a read, so the upper check is a loose 15000, which is
    // still far from the 30000 sent.
    EXPECT_LT(layer->QueuedModules(), static_cast<std::size_t>(kSent) / 2);
    EXPECT_THAT(journal, IsEmpty());

    ASSERT_TRUE(FramesUntil([&] { return journal.size() >= static_cast<std::size_t>(kSent); }, 60000ms));
    EXPECT_EQ(journal.size(), static_cast<std::size_t>(kSent));
    EXPECT_EQ(journal.front(), "time 1");
    EXPECT_EQ(journal.back(), "time " + std::to_string(kSent));
    // Reading must have resumed once the queue drained, or the later modules would have stayed in
    // the socket.
    EXPECT_FALSE(layer->ReadPaused());
}

TEST_F(ConnectionTest, AFrameThatCannotBeDecodedIsDroppedAndTheNextOneArrives) {
    for (Transport t : {Transport::Ws, Transport::Tcp}) {
        SCOPED_TRACE(Name(t));
        journal.clear();
        Server();
        Connect(t);
        // Captured after connecting, so the exact count of errors below covers the bad frames
        // alone.
        testing::LogCapture log;
        // These frames reach the client ahead of the good module. Since messages keep their order,
        // all three have been dealt with by the time "time 3" appears.
        peer->SendFrame(std::vector<std::uint8_t>{0x00, 0x00});              // id 0
        peer->SendFrame(std::vector<std::uint8_t>{0x26, 0x31, 0x00, 0x01});  // a time answer cut short
        peer->SendFrame(std::vector<std::uint8_t>{0x07});                    // not even an id
        peer->Send(protocol::TimeResponseModule(kStart + 3, 0));
        EXPECT_TRUE(FramesUntil([&] { return !journal.empty(); }));
        EXPECT_THAT(journal, ElementsAre("time 3"));
        EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 3u);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "Dropping a received frame"));
        EXPECT_TRUE(connection->IsConnected());
        connection.reset();
        server.reset();
    }
}

TEST_F(ConnectionTest, TheKeepAliveGoesOutAfterMoreThan55SecondsAndIsAnswered) {
    Server();
    Connect(Transport::Ws);
    // Connecting did not move the clock, so this is exactly 55 s after the start and not yet more
    // than 55. The further quarter second makes it 55.25, and the PING goes out.
    clock->Advance(55.0);
    player.Frame();
    EXPECT_EQ(server->AnsweredCount(protocol::PingPongModule::kInfo), 0u);
    clock->Advance(0.25);
    player.Frame();
    EXPECT_TRUE(server->WaitForAnswered(protocol::PingPongModule::kInfo, 1));
    EXPECT_TRUE(FramesUntil([&] { return JournalHas("pong"); }));
    // The PING was the only thing sent in those 55 s.
    EXPECT_EQ(server->Answered().size(), 1u);
}

TEST_F(ConnectionTest, FiveTimeSyncsFourSecondsApartSetTheClockDelta) {
    Server();
    // The server's clock is made to run 5000 ms ahead of the time the client sends.
    server->SetTimeAnswer([](std::int64_t clientTime) { return clientTime + 5000; });
    Connect(Transport::Ws);
    engine::GameObject::Create("TimeSync")->AddComponent<TimeSyncBehaviour>();
    player.Frame();  // Start, at game time 0

    for (std::size_t k = 1; k <= 5; ++k) {
        // 16 steps of 0.25 s make 4 s. Quarters are exact in binary, so the steps add up without
        // rounding and the send times can be compared exactly.
        player.RunFrames(16, 0.25);  // 4 s more
        ASSERT_TRUE(server->WaitForAnswered(protocol::TimeRequestModule::kInfo, k));
        // The answer is taken without moving the clock: no latency.
        ASSERT_TRUE(FramesUntil([&] { return ServerTime::Syncs().size() == k; }));
    }
    player.RunFrames(40, 0.25);  // to 30 s: the sixth run only stops the timer
    // Marks the end of the sending: messages keep their order, so a sixth time request would have
    // been recorded before this PING is answered.
    connection->Send(protocol::PingPongModule());
    ASSERT_TRUE(server->WaitForAnswered(protocol::PingPongModule::kInfo, 1));

    std::vector<std::int64_t> sentAt;
    for (const auto& m : server->Answered()) {
        if (const auto* r = protocol::moduleCast<protocol::TimeRequestModule>(m.get()))
            sentAt.push_back(r->clientTime - kStart);
    }
    EXPECT_THAT(sentAt, ElementsAre(4000, 8000, 12000, 16000, 20000));
    // With no latency the delta is just the server's lead of 5000.
    EXPECT_EQ(ServerTime::ClockDelta(), 5000);
    EXPECT_EQ(ServerTime::GetAvgLatency(), 0);
    EXPECT_EQ(ServerTime::GetCurrentServerTime(), ServerTime::CurrentTimeMillis() + 5000);
}

TEST_F(ConnectionTest, ModulesHeldDuringASceneChangeAreReplayedInArrivalOrderAfterTheLoad) {
    Server();
    Connect(Transport::Ws);
    BeginSceneChange();
    peer->Send(protocol::ObjectInteractionModule(4, 0, 0));
    peer->Send(protocol::TimeResponseModule(kStart + 1, 0));
    peer->Send(protocol::PingPongModule(protocol::PingPongModule::Type::PONG));
    // Frames do run here, so the modules leave the network layer and gather in the dispatcher's
    // own queue instead of reaching their handlers.
    ASSERT_TRUE(FramesUntil([&] { return dispatcher->QueuedModules() == 3; }));
    EXPECT_THAT(journal, IsEmpty());

    Game::IsSceneLoaded().Set();
    // Checked without a frame in between: setting the flag replays the queue at once. Modules for
    // views and for system handlers share a single order.
    EXPECT_THAT(journal, ElementsAre("view ObjectInteractionModule 4", "time 1", "pong"));
    peer->Send(protocol::TimeResponseModule(kStart + 2, 0));
    EXPECT_TRUE(FramesUntil([&] { return journal.size() == 4; }));
    EXPECT_EQ(journal.back(), "time 2");
}

TEST_F(ConnectionTest, AServerCloseIsReportedOnlyOnceIsConnectingIsCleared) {
    for (Transport t : {Transport::Ws, Transport::Tcp}) {
        SCOPED_TRACE(Name(t));
        journal.clear();
        Server();
        // Leaving IsConnecting set is the point of this test: the loss is noticed but kept back.
        Connect(t, /*loggedIn=*/false);
        testing::LogCapture log;
        peer->Send(protocol::DisconnectModule(protocol::DisconnectReason::Shutdown));
        peer->Close();
        ASSERT_TRUE(FramesUntil([&] { return !connection->IsConnected() && JournalHas("disconnect module"); }));
        // A few more frames with the connection down show that the report is really withheld and
        // not merely a frame late.
        player.RunFrames(3);
        EXPECT_THAT(journal, ElementsAre("disconnect module"));
        EXPECT_FALSE(log.Contains(engine::LogType::Error, "Connection to server has been lost"));

        connection->IsConnecting = false;
        // One frame after the flag is cleared is enough for the report, and the earlier module is
        // not delivered again.
        player.Frame();
        EXPECT_THAT(journal, ElementsAre("disconnect module", "lost"));
        EXPECT_TRUE(log.Contains(engine::LogType::Error, std::to_string(connection->GetInstanceIndex()) +
                                                             ": Connection to server has been lost"));
        connection.reset();
        server.reset();
    }
}

TEST_F(ConnectionTest, ADisconnectModuleJustBeforeTheCloseReachesItsHandlerFirst) {
    for (Transport t : {Transport::Ws, Transport::Tcp}) {
        SCOPED_TRACE(Name(t));
        journal.clear();
        Server();
        Connect(t);
        peer->Send(protocol::DisconnectModule(protocol::DisconnectReason::DuplicateConnection));
        peer->Close();
        ASSERT_TRUE(FramesUntil([&] { return JournalHas("lost"); }));
        // "lost" is already in the journal here, so a disconnect module at the front means that it
        // was dispatched before the loss was reported.
        EXPECT_EQ(journal.front(), "disconnect module");
        connection.reset();
        server.reset();
    }
}

TEST_F(ConnectionTest, ADroppedConnectionIsFoundLost) {
    Server();
    Connect(Transport::Ws);
    peer->Drop();
    ASSERT_TRUE(FramesUntil([&] { return JournalHas("lost"); }));
    EXPECT_FALSE(connection->IsConnected());
}

TEST_F(ConnectionTest, AnUpgradeNobodyAnswersTimesOutWithinTheConnectTimeOut) {
    // Takes the connection and the upgrade request, and never answers.
    testserver::HttpEndpoint silent;
    silent.SetSilent(true);
    testing::LogCapture log;
    // The socket's own limit is far beyond the test's wait; the one given to Connect rules.
    platform::WebSocketSettings settings;
    // FramesUntil gives up after 5 s, so a layer that went by this 60 s limit would fail the test.
    // Only the 200 passed to Connect can end the attempt in time.
    settings.OpenTimeout = 60s;
    WebSocketNetworkLayer layer(protocol::ModuleFactory::get(), dispatcher, platform::IoService::Main(), settings);
    layer.Connect("ws://127.0.0.1:" + std::to_string(silent.Port()) + "/game", 0,
                  GameserverLoginData{AuthProvider::guest, kToken, "s", "en"}, 200);
    ASSERT_TRUE(FramesUntil([&] { return !layer.HoldsSocket(); }));
    EXPECT_FALSE(layer.IsConnected());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Websocket Error: Opening the WebSocket timed out"));
    // The one request shows that the endpoint was reached and the attempt timed out waiting for
    // its answer, with no second try.
    EXPECT_EQ(silent.Requests().size(), 1u);
    EXPECT_FALSE(log.AnyContains("secret"));
}

TEST_F(ConnectionTest, ACertificateTheClientCannotTrustIsRefused) {
    struct Case {
        const char* name;
        const testsupport::CertificatePair* pair;
    };
    for (const Case& c : {Case{"another host name", &TestCertificates::Get().OtherHost},
                          Case{"an unknown authority", &TestCertificates::Get().UnknownCa}}) {
        SCOPED_TRACE(c.name);
        testing::LogCapture log;
        Server(c.pair);
        // Built by hand because the fixture's Connect asserts that the connection comes up, which
        // must not happen here.
        connection = std::make_unique<ServerConnection>();
        connection->InitializeNetworkLayer(NetworkLayerTypes::WebSocketSecure);
        connection->Connect(server->WebSocketUrl(), 0, GameserverLoginData{AuthProvider::guest, kToken, "s", "en"});
        ASSERT_TRUE(FramesUntil([&] { return log.Contains(engine::LogType::Error, "Websocket Error: "); }));
        EXPECT_FALSE(connection->IsConnected());
        // The refusal comes during the TLS handshake, so the server has not accepted a WebSocket,
        // and the URL with the token has not been sent to it.
        EXPECT_EQ(server->WebSocket()->AcceptedCount(), 0u);
        EXPECT_FALSE(log.AnyContains("secret"));
        connection.reset();
        server.reset();
    }
}

TEST_F(ConnectionTest, ARefusedUpgradeIsLoggedWithTheServersAnswerUnlessQuitting) {
    for (bool quitting : {false, true}) {
        SCOPED_TRACE(quitting ? "quitting" : "running");
        Server();
        server->WebSocket()->RefuseUpgrades(testserver::UpgradeRefusal{403, "", ""});
        connection = std::make_unique<ServerConnection>();
        connection->InitializeNetworkLayer(NetworkLayerTypes::WebSocket);
        // Set before connecting, so that the refusal arrives while the application is already
        // quitting.
        if (quitting) engine::Application::NotifyQuitting();
        testing::LogCapture log;
        connection->Connect(server->WebSocketUrl(), 0, GameserverLoginData{AuthProvider::guest, kToken, "s", "en"});
        auto* layer = dynamic_cast<WebSocketNetworkLayer*>(connection->Network());
        ASSERT_NE(layer, nullptr);
        // The error forgets the socket, so nothing of it reaches the layer afterwards.
        ASSERT_TRUE(FramesUntil([&] { return !layer->HoldsSocket(); }));
        // Checked in both rounds: without it, the empty log while quitting could also mean that no
        // refusal had happened.
        EXPECT_EQ(server->WebSocket()->RefusedCount(), 1u);
        EXPECT_FALSE(connection->IsConnected());
        if (quitting) {
            EXPECT_FALSE(log.Contains(engine::LogType::Error, "Websocket Error"));
            EXPECT_FALSE(log.Contains(engine::LogType::Warning, "An error occured"));
        } else {
            EXPECT_TRUE(log.Contains(engine::LogType::Error, "Websocket Error: "));
            EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Status Code from Server: 403"));
        }
        EXPECT_FALSE(log.AnyContains("secret"));
        connection.reset();
        server.reset();
        engine::Application::Reset();
    }
}

TEST_F(ConnectionTest, ATcpFrameWaitsUntilItsLengthHasArrived) {
    Server();
    Connect(Transport::Tcp);
    const std::array<std::uint8_t, 1> firstByte{0x00};
    peer->SendRaw(firstByte);
    // Makes sure the byte has left the server before the frames run; otherwise they might pass
    // with nothing to read and prove nothing.
    ASSERT_TRUE(peer->GetPeer().WaitForSendsDone());
    player.RunFrames(5);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_TRUE(connection->IsConnected());
    // The rest of the length, then a PONG (A2 DF 00 01).
    const std::array<std::uint8_t, 5> rest{0x04, 0xA2, 0xDF, 0x00, 0x01};
    peer->SendRaw(rest);
    EXPECT_TRUE(FramesUntil([&] { return !journal.empty(); }));
    EXPECT_THAT(journal, ElementsAre("pong"));
}

TEST_F(ConnectionTest, ManyTcpFramesInOneWriteAndOneSplitAcrossWritesArriveInOrder) {
    Server();
    Connect(Transport::Tcp);
    std::vector<testserver::Frame> frames;
    std::vector<std::string> expected;
    for (int i = 1; i <= 200; ++i) {
        frames.push_back(protocol::encodeModule(protocol::TimeResponseModule(kStart + i, 0)));
        expected.push_back("time " + std::to_string(i));
    }
    const std::vector<std::uint8_t> bytes = peer->FrameBatch(frames);
    // The cut falls inside the last frame but one; its rest follows in a write of its own.
    const std::size_t cut = bytes.size() - bytes.size() / 200 - 5;
    peer->SendRaw(std::span<const std::uint8_t>(bytes.data(), cut));
    peer->SendRaw(std::span<const std::uint8_t>(bytes.data() + cut, bytes.size() - cut));
    ASSERT_TRUE(FramesUntil([&] { return journal.size() == expected.size(); }));
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(connection->IsConnected());
}

TEST_F(ConnectionTest, TheLaggyLayerDelaysBothDirectionsAndKeepsTheOrder) {
    Server();
    connection = std::make_unique<ServerConnection>();
    connection->SetNetworkLayer(
        std::make_unique<WebSocketNetworkLayerLaggy>(protocol::ModuleFactory::get(), dispatcher, 0.5f, 0.5f));
    connection->Connect(server->WebSocketUrl(), 0, GameserverLoginData{AuthProvider::guest, kToken, "s", "en"});
    peer = server->WaitForConnection();
    ASSERT_TRUE(peer);
    ASSERT_TRUE(FramesUntil([&] { return connection->IsConnected(); }));
    connection->IsConnecting = false;

    connection->Send(protocol::TimeRequestModule(kStart + 1));
    connection->Send(protocol::TimeRequestModule(kStart + 2));
    // Four steps of 0.125 s make exactly 0.5 s, and a message leaves only once more than the delay
    // has passed. Two further steps bring it to 0.75 s.
    player.RunFrames(4, 0.125);  // half a second: not yet later than the delay
    EXPECT_EQ(server->AnsweredCount(protocol::TimeRequestModule::kInfo), 0u);
    player.RunFrames(2, 0.125);
    ASSERT_TRUE(server->WaitForAnswered(protocol::TimeRequestModule::kInfo, 2));

    // The answers wait half a second of real time after they arrive.
    ASSERT_TRUE(FramesUntil([&] {
        // Each check moves the clock on by an eighth of a second, since FramesUntil leaves it
        // still and the delayed answers would otherwise never fall due.
        clock->Advance(0.125);
        return journal.size() == 2;
    }));
    EXPECT_THAT(journal, ElementsAre("time 1", "time 2"));
}

TEST_F(ConnectionTest, ANegativeTcpFrameLengthEndsTheConnection) {
    Server();
    Connect(Transport::Tcp);
    testing::LogCapture log;
    // 80 00 read as a signed 16-bit number is -32768. Such a length gives no point at which the
    // next frame could start, so the client ends the connection instead of skipping the frame as
    // it does with one it cannot decode.
    const std::array<std::uint8_t, 4> bytes{0x80, 0x00, 0xA2, 0xDF};
    peer->SendRaw(bytes);
    ASSERT_TRUE(FramesUntil([&] { return JournalHas("lost"); }));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "the server sent a frame length of -32768"));
    // The client closes its own end as well, which the server's side sees.
    EXPECT_TRUE(peer->WaitForClose());
}

}  // namespace
}  // namespace tolvan
