#pragma once

// The raw TCP game endpoint on 127.0.0.1 (ephemeral port). A client opens the
// stream with one 00 byte; after it every frame is a signed 16-bit big-endian
// byte length followed by that many bytes, in both directions.

#include <cstdint>
#include <memory>
#include <optional>

#include "testserver/net/Peer.h"
#include "testserver/net/ServerOptions.h"

namespace tolvan::testserver {

inline constexpr std::size_t kMaxTcpFrame = 32767;

class TcpEndpoint {
public:
    explicit TcpEndpoint(ServerOptions options = {});
    ~TcpEndpoint();
    TcpEndpoint(const TcpEndpoint&) = delete;
    TcpEndpoint& operator=(const TcpEndpoint&) = delete;

    std::uint16_t Port() const { return port; }

    // Applied to connections accepted after the call.
    void SetFrameHandler(FrameHandler handler);

    // A connection is handed over once its opening byte has arrived. Peer::Send
    // throws std::length_error for frames over kMaxTcpFrame bytes.
    std::shared_ptr<Peer> WaitForConnection(std::chrono::milliseconds timeout = kDefaultWait);
    std::shared_ptr<Peer> TryTakeConnection();
    std::size_t AcceptedCount() const;

    // Connections whose opening byte was not 00, or that sent a negative
    // length; the server drops them.
    std::size_t ProtocolErrors() const;

    struct Shared;

private:
    std::shared_ptr<ServerThread> thread;
    std::shared_ptr<Shared> shared;
    std::uint16_t port = 0;
};

// A TCP frame on the wire: the 16-bit big-endian length, then the bytes.
Frame EncodeTcpFrame(std::span<const std::uint8_t> payload);

}  // namespace tolvan::testserver
