#pragma once

// A blocking TCP stream for the raw socket transport. Unlike the other
// transports it does not use the main thread's I/O context: connect, read and
// write block the caller up to their time-outs, and each failure is raised to
// the caller as a NetworkError. Meant for the main thread, which polls
// Available() / PollReadable() each frame and reads only what has arrived.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/NetworkError.h"

namespace tolvan::platform {

class TcpClient {
public:
    TcpClient();
    ~TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // Resolves and connects, waiting at most `timeout` for both. Throws
    // NetworkError (Failed or TimedOut); the client is then not connected.
    void Connect(const std::string& host, std::uint16_t port,
                 std::chrono::milliseconds timeout = std::chrono::milliseconds(3000));

    // Limits for a single Write or Read; zero waits without limit.
    void SetSendTimeout(std::chrono::milliseconds timeout) { sendTimeout = timeout; }
    void SetReceiveTimeout(std::chrono::milliseconds timeout) { receiveTimeout = timeout; }
    std::chrono::milliseconds SendTimeout() const { return sendTimeout; }
    std::chrono::milliseconds ReceiveTimeout() const { return receiveTimeout; }

    // The socket's own connected state: connected and no call has failed since.
    bool IsConnected() const;

    // Bytes that can be read now without blocking.
    std::size_t Available() const;

    // Whether a read would not block (data, end of stream or an error),
    // waiting at most `wait`. A readable socket with nothing available is one
    // whose peer has closed.
    bool PollReadable(std::chrono::microseconds wait = std::chrono::microseconds(100)) const;

    // Writes all bytes, blocking up to the send time-out. Throws NetworkError;
    // a failed or timed-out write closes the connection (the stream's position
    // is unknown after it).
    void Write(std::span<const std::uint8_t> bytes);

    // Writes go straight to the socket; nothing is held back to flush. Kept
    // for callers that flush after a batch of writes.
    void Flush();

    // Reads exactly bytes.size() bytes, blocking up to the receive time-out.
    // Throws NetworkError: TimedOut, Closed (end of stream) or Failed; any of
    // them closes the connection.
    void Read(std::span<std::uint8_t> bytes);
    std::vector<std::uint8_t> Read(std::size_t count);

    // Reads what has arrived, at most bytes.size() bytes, without waiting; 0 when nothing
    // has. Throws like Read.
    std::size_t ReadAvailable(std::span<std::uint8_t> bytes);

    void Close();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    std::chrono::milliseconds sendTimeout{0};
    std::chrono::milliseconds receiveTimeout{0};
};

}  // namespace tolvan::platform
