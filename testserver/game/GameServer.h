#pragma once

// The game server of the tests: a WebSocket endpoint (plain or TLS) and a raw TCP endpoint
// on 127.0.0.1 that speak the generated protocol. It answers TimeRequestModule (with a
// TimeResponseModule) and a PING PingPongModule (with a PONG) itself, on its own thread,
// and keeps what it answered; everything else is the test's to take from a
// GameConnection and answer by script.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "protocol/IModule.h"
#include "testserver/game/GameConnection.h"
#include "testserver/net/ServerOptions.h"
#include "testserver/net/TcpEndpoint.h"
#include "testserver/net/WebSocketEndpoint.h"

namespace tolvan::testserver {

struct GameServerOptions {
    // Ports, TLS and the wait pump of the WebSocket endpoint; the TCP endpoint shares the
    // pump (TCP is never TLS) and listens on TcpPort.
    ServerOptions WebSocket;
    std::uint16_t TcpPort = 0;
    bool EnableWebSocket = true;
    bool EnableTcp = true;
};

class GameServer {
public:
    // The server's clock for a time answer, given the request's client time. Runs on the
    // server thread. The system clock unless set.
    using TimeAnswer = std::function<std::int64_t(std::int64_t clientTime)>;

    explicit GameServer(GameServerOptions options = {});
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // nullptr when that endpoint is switched off.
    WebSocketEndpoint* WebSocket() const { return webSocket.get(); }
    TcpEndpoint* Tcp() const { return tcp.get(); }

    // The game path of the WebSocket endpoint, "ws://127.0.0.1:port/game" (wss with TLS).
    std::string WebSocketUrl(const std::string& path = "/game") const;
    std::uint16_t TcpPort() const;

    std::shared_ptr<GameConnection> WaitForConnection(std::chrono::milliseconds timeout = kDefaultWait);
    std::shared_ptr<GameConnection> WaitForTcpConnection(std::chrono::milliseconds timeout = kDefaultWait);

    void SetTimeAnswer(TimeAnswer answer);
    // Answers (or stops answering) time requests and pings itself.
    void SetAutoAnswer(bool enabled);

    // Copies of the modules answered so far, in order of arrival.
    std::vector<std::shared_ptr<const protocol::IModule>> Answered() const;
    std::size_t AnsweredCount(const protocol::ClassInfo& info) const;
    // Waits until `count` modules of that class have been answered (pumping as the
    // endpoints do).
    bool WaitForAnswered(const protocol::ClassInfo& info, std::size_t count,
                         std::chrono::milliseconds timeout = kDefaultWait);

    struct State;

private:
    std::shared_ptr<State> state;
    std::unique_ptr<WebSocketEndpoint> webSocket;
    std::unique_ptr<TcpEndpoint> tcp;
};

}  // namespace tolvan::testserver
