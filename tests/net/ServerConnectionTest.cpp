/*
 * Drives a ServerConnection by hand to check its keep-alive, its loss reports and its choice of
 * network layer. Most cases plug in a fake layer and steer it through a shared state: the test
 * sets the connected flag or queues modules, calls Update, then looks at what was written and
 * dispatched. Time comes from a manual clock and moves only when a test advances it. Update reads
 * what has arrived before it reports a loss, and it stays quiet about a loss while IsConnecting is
 * set or after a deliberate Disconnect.
 */
#include "net/transport/ServerConnection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "net/transport/TcpSocketNetworkLayer.h"
#include "net/transport/WebSocketNetworkLayer.h"
#include "protocol/DisconnectModule.h"
#include "protocol/ModuleCodec.h"
#include "protocol/ModuleFactory.h"
#include "protocol/PingPongModule.h"
#include "protocol/TimeRequestModule.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A layer without a socket: what the connection writes is recorded, what "arrived" is
// handed to the dispatcher on ReadAll, and the test decides whether it is connected.
class FakeLayer : public INetworkLayer {
public:
    // The connection owns its layer and may destroy it, so this state is held jointly with the
    // test, which can still read it afterwards.
    struct Shared {
        std::vector<std::string> written;
        std::vector<std::string> dispatched;
        std::deque<ModulePtr> arrived;
        bool connected = false;
        bool closed = false;
    };

    explicit FakeLayer(std::shared_ptr<Shared> shared) : shared(std::move(shared)) {}

    const std::function<void()>& OnConnectionEstablished() const override { return callback; }
    void SetOnConnectionEstablished(std::function<void()> c) override { callback = std::move(c); }
    bool IsConnected() override { return shared->connected; }
    // Connecting opens nothing and does not set the connected flag. The timeout is kept for
    // checking, and the test flips the flag when it wants the connection to be up.
    void Connect(const std::string&, int, const GameserverLoginData&, int timeout) override {
        connectTimeout = timeout;
    }
    void Write(const protocol::IModule& module) override { shared->written.emplace_back(module.getClassName()); }
    // Handles one module and returns false when none is waiting, which is what ends the loop in
    // ReadAll.
    bool Read() override {
        if (shared->arrived.empty()) return false;
        // The module is moved out before its slot is popped, because popping would otherwise
        // destroy it before its name is recorded.
        ModulePtr m = std::move(shared->arrived.front());
        shared->arrived.pop_front();
        shared->dispatched.emplace_back(m->getClassName());
        return true;
    }
    void Flush() override {}
    void ReadAll() override {
        while (Read()) {
        }
    }
    // Closing and disposing both set the same flag, so a test need not know which of the two the
    // connection calls.
    void Close() override { Dispose(); }
    void Dispose() override { shared->closed = true; }

    std::shared_ptr<Shared> shared;
    std::function<void()> callback;
    int connectTimeout = 0;
};

class ServerConnectionTest : public ::testing::Test {
protected:
    // The player needs the clock, so clock has to stay declared before player.
    ServerConnectionTest() : clock(std::make_shared<engine::ManualClock>()), player(clock) {}

    // A connection on a fake layer, connected and logged in.
    std::unique_ptr<ServerConnection> Connected() {
        auto connection = std::make_unique<ServerConnection>();
        connection->SetNetworkLayer(std::make_unique<FakeLayer>(layer));
        connection->Connect("ws://127.0.0.1:1/game", 0, GameserverLoginData{});
        layer->connected = true;
        // Connect sets this flag and the owner clears it after the login. It is cleared here so
        // that the connection counts as established and a loss gets reported.
        connection->IsConnecting = false;
        return connection;
    }

    // Advances the clock to `seconds` after start and runs one frame, then the pump.
    void At(double seconds, ServerConnection& connection) {
        // The argument is a time since the start, not a step: At(55.0) followed by At(55.25)
        // advances by 0.25 s. Calls within a case therefore have to go forward in time.
        clock->Advance(seconds - player.RealtimeSinceStart());
        // The frame comes first so that Update sees the new time.
        player.Frame();
        connection.Update();
    }

    std::shared_ptr<engine::ManualClock> clock;
    engine::Player player;
    std::shared_ptr<FakeLayer::Shared> layer = std::make_shared<FakeLayer::Shared>();
};

TEST_F(ServerConnectionTest, KeepAliveGoesOutOnlyAfterMoreThan55SecondsWithoutASend) {
    auto connection = Connected();
    testing::LogCapture log;
    // Exactly 55 s is not yet enough, as the limit has to be exceeded. The times are multiples of
    // a quarter second, which floating point holds exactly, so this boundary does not depend on
    // rounding.
    At(55.0, *connection);
    EXPECT_THAT(layer->written, IsEmpty());
    At(55.25, *connection);
    EXPECT_THAT(layer->written, ElementsAre("PingPongModule"));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, ": Connection is about to time-out, sending keep-alive packet"));
    // The keep-alive restarts the clock: the next one waits another 55 s.
    At(110.25, *connection);
    // From 55.25 to 110.25 is exactly 55 s again, so no second packet is due.
    EXPECT_EQ(layer->written.size(), 1u);
    At(110.5, *connection);
    EXPECT_EQ(layer->written.size(), 2u);
}

TEST_F(ServerConnectionTest, EverySendMovesTheKeepAliveClock) {
    auto connection = Connected();
    At(50.0, *connection);
    // Restarts the count at 50 s. At 100 s only 50 s have passed and nothing is due, although the
    // connection itself is older than the limit. At 105.5 s the gap is 55.5 s and the keep-alive
    // goes out.
    connection->Send(protocol::TimeRequestModule(1));
    At(100.0, *connection);
    EXPECT_THAT(layer->written, ElementsAre("TimeRequestModule"));
    At(105.5, *connection);
    EXPECT_THAT(layer->written, ElementsAre("TimeRequestModule", "PingPongModule"));
}

TEST_F(ServerConnectionTest, SendWithoutASocketStillMovesTheKeepAliveClock) {
    ServerConnection connection;
    // A real layer that was never connected. It drops the write, yet the send still counts as the
    // last one.
    connection.InitializeNetworkLayer(NetworkLayerTypes::WebSocket);
    clock->Advance(30.0);
    player.Frame();
    EXPECT_NO_THROW(connection.Send(protocol::TimeRequestModule(1)));
    EXPECT_DOUBLE_EQ(connection.LastMessageSent(), 30.0);
}

// While IsConnecting is set, a layer that is not connected is the normal state of an attempt in
// progress, so Update neither calls back nor logs.
TEST_F(ServerConnectionTest, ALossIsReportedOnlyOnceIsConnectingIsCleared) {
    auto connection = std::make_unique<ServerConnection>();
    connection->SetNetworkLayer(std::make_unique<FakeLayer>(layer));
    int disconnects = 0;
    connection->OnDisconnect = [&] { ++disconnects; };
    connection->Connect("ws://127.0.0.1:1/game", 0, GameserverLoginData{});
    EXPECT_TRUE(connection->IsConnecting);

    testing::LogCapture log;
    connection->Update();
    EXPECT_EQ(disconnects, 0);
    EXPECT_TRUE(log.Entries().empty());

    connection->IsConnecting = false;
    connection->Update();
    EXPECT_EQ(disconnects, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             std::to_string(connection->GetInstanceIndex()) + ": Connection to server has been lost"));
    // Every pump of a lost connection reports it again; the owner stops pumping.
    connection->Update();
    EXPECT_EQ(disconnects, 2);
}

// A server may send its reason and then close, so modules already received have to be handled
// although the layer is no longer connected.
TEST_F(ServerConnectionTest, WhatArrivedBeforeTheEndIsDispatchedBeforeTheLossIsReported) {
    auto connection = Connected();
    std::vector<std::string> order;
    connection->OnDisconnect = [&] {
        // Records how many modules were dispatched at the moment of the callback. A count of 0
        // would mean that the loss was reported before the reading.
        order.push_back("disconnect: dispatched " + std::to_string(layer->dispatched.size()));
    };
    layer->arrived.push_back(std::make_unique<protocol::DisconnectModule>());
    layer->connected = false;
    connection->Update();
    EXPECT_THAT(layer->dispatched, ElementsAre("DisconnectModule"));
    EXPECT_THAT(order, ElementsAre("disconnect: dispatched 1"));
}

// The callback destroys the connection while its Update is still running, so Update must not touch
// the object once OnDisconnect has been called.
TEST_F(ServerConnectionTest, TheOwnerMayLetGoOfTheConnectionInsideOnDisconnect) {
    auto connection = Connected();
    // The unique_ptr becomes null inside the callback, so the call goes through a plain pointer
    // that must not be used after it.
    ServerConnection* raw = connection.get();
    connection->OnDisconnect = [&] { connection.reset(); };
    layer->connected = false;
    raw->Update();
    EXPECT_EQ(connection, nullptr);
    // Destroying the newest connection also clears the static instance, which would otherwise
    // point to a deleted object.
    EXPECT_EQ(ServerConnection::Instance(), nullptr);
}

// Closing the connection on purpose (a reconnect, an account switch) is no loss: reporting
// it would start the owner's automatic reconnect on top of the attempt it is making.
TEST_F(ServerConnectionTest, ADisconnectOnPurposeIsNotReportedAsALoss) {
    auto connection = Connected();
    int disconnects = 0;
    connection->OnDisconnect = [&] { ++disconnects; };
    // Queued before the disconnect and expected to be dispatched by the updates that follow it.
    layer->arrived.push_back(std::make_unique<protocol::PingPongModule>());
    testing::LogCapture log;
    connection->Disconnect();
    layer->connected = false;
    // Pumped twice, since a lost connection reports on every pump and neither of these may do so.
    connection->Update();
    connection->Update();
    EXPECT_TRUE(layer->closed);
    EXPECT_EQ(disconnects, 0);
    EXPECT_FALSE(log.AnyContains("Connection to server has been lost"));
    EXPECT_THAT(layer->dispatched, ElementsAre("PingPongModule"));
}

TEST_F(ServerConnectionTest, ConnectUsesAThreeSecondTimeOutAndHandsOverOnConnect) {
    auto connection = std::make_unique<ServerConnection>();
    auto fake = std::make_unique<FakeLayer>(layer);
    // Ownership moves to the connection on the next line, so this pointer is kept to look into the
    // layer afterwards.
    FakeLayer* raw = fake.get();
    connection->SetNetworkLayer(std::move(fake));
    bool connected = false;
    connection->OnConnect = [&] { connected = true; };
    connection->Connect("ws://127.0.0.1:1/game", 0, GameserverLoginData{});
    // The time-out is passed in milliseconds.
    EXPECT_EQ(raw->connectTimeout, 3000);
    ASSERT_TRUE(raw->callback);
    // Plays the layer's part of announcing that the connection stands. The connection installed
    // this callback in its layer, and it has to lead on to OnConnect.
    raw->callback();
    EXPECT_TRUE(connected);
}

TEST_F(ServerConnectionTest, TheLayerIsChosenOnce) {
    struct Case {
        NetworkLayerTypes type;
        bool webSocket;
    };
    for (const Case c : {Case{NetworkLayerTypes::TcpSocket, false}, Case{NetworkLayerTypes::WebSocket, true},
                         Case{NetworkLayerTypes::WebSocketSecure, true}}) {
        SCOPED_TRACE(std::string(NetworkLayerTypesName(c.type)));
        // Each case needs a fresh connection, because a layer cannot be replaced once it is set.
        ServerConnection connection;
        connection.InitializeNetworkLayer(c.type);
        INetworkLayer* first = connection.Network();
        EXPECT_EQ(dynamic_cast<WebSocketNetworkLayer*>(first) != nullptr, c.webSocket);
        EXPECT_EQ(dynamic_cast<TcpSocketNetworkLayer*>(first) != nullptr, !c.webSocket);
        // Caught by hand, not with EXPECT_THROW, so that the message with its leading connection
        // number can be compared as well.
        try {
            connection.InitializeNetworkLayer(NetworkLayerTypes::TcpSocket);
            ADD_FAILURE() << "a second layer was accepted";
        } catch (const NotSupportedError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::to_string(connection.GetInstanceIndex()) + ": Changing network layers is not supported!");
        }
        // The refused call must leave the first layer in place, not a half-made replacement.
        EXPECT_EQ(connection.Network(), first);
    }
    ServerConnection other;
    // A value outside the enumeration throws as well and leaves the connection without a layer.
    EXPECT_THROW(other.InitializeNetworkLayer(static_cast<NetworkLayerTypes>(7)), NotSupportedError);
    EXPECT_EQ(other.Network(), nullptr);
}

// Both real layers must accept every call before Connect: a write is dropped, and a read reports
// nothing waiting, which lets ReadAll return at once.
TEST_F(ServerConnectionTest, LayersWithoutASocketDoNothing) {
    for (int kind = 0; kind < 2; ++kind) {
        // This local hides the fixture's shared state of the same name, as no fake layer is
        // involved here.
        std::unique_ptr<INetworkLayer> layer;
        if (kind == 0) {
            layer = std::make_unique<WebSocketNetworkLayer>(protocol::ModuleFactory::get());
        } else {
            layer = std::make_unique<TcpSocketNetworkLayer>(protocol::ModuleFactory::get());
        }
        EXPECT_FALSE(layer->IsConnected());
        EXPECT_NO_THROW(layer->Write(protocol::PingPongModule()));
        EXPECT_FALSE(layer->Read());
        EXPECT_NO_THROW(layer->ReadAll());
        EXPECT_NO_THROW(layer->Close());
    }
}

}  // namespace
}  // namespace tolvan
