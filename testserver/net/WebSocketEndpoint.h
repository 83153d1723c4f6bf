#pragma once

// A WebSocket endpoint on 127.0.0.1 (plain or TLS) on an ephemeral port. Each
// accepted upgrade becomes a Peer that the test takes with WaitForConnection.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "testserver/net/Peer.h"
#include "testserver/net/ServerOptions.h"

namespace tolvan::testserver {

// The HTTP answer that refuses an upgrade.
struct UpgradeRefusal {
    int Status = 403;
    std::string Reason;  // empty: the status's standard text
    std::string Body;
};

class WebSocketEndpoint {
public:
    explicit WebSocketEndpoint(ServerOptions options = {});
    ~WebSocketEndpoint();
    WebSocketEndpoint(const WebSocketEndpoint&) = delete;
    WebSocketEndpoint& operator=(const WebSocketEndpoint&) = delete;

    std::uint16_t Port() const { return port; }
    // "ws://127.0.0.1:port" + path, or "wss://localhost:port" + path with TLS
    // (the test certificate names both).
    std::string Url(const std::string& path = "/") const;

    // Applied to connections accepted after the call.
    void SetFrameHandler(FrameHandler handler);
    // Decides for every upgrade request (by its target) whether to refuse it.
    void SetUpgradeDecider(std::function<std::optional<UpgradeRefusal>(const std::string& target)> decider);
    // Refuses every upgrade from now on with this answer; nullopt accepts again.
    void RefuseUpgrades(std::optional<UpgradeRefusal> refusal);
    // Connections accepted after the call are deaf once upgraded: what the client sends
    // (its close frame too) is read below the WebSocket framing and thrown away unanswered,
    // and the connection stays open until the client ends it or the test drops it. Sends
    // and SendRaw still go out; Close needs a reading connection and is not for these.
    void SetDeaf(bool deaf);

    std::shared_ptr<Peer> WaitForConnection(std::chrono::milliseconds timeout = kDefaultWait);
    std::shared_ptr<Peer> TryTakeConnection();
    std::size_t AcceptedCount() const;
    // Upgrades refused so far, and TLS handshakes that failed.
    std::size_t RefusedCount() const;
    std::size_t FailedHandshakes() const;

    struct Shared;

private:
    std::shared_ptr<ServerThread> thread;
    std::shared_ptr<Shared> shared;
    std::uint16_t port = 0;
};

}  // namespace tolvan::testserver
