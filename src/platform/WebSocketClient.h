#pragma once

// A WebSocket client (ws:// and wss://) on the main thread's I/O context. Its
// events (open, binary message, closed, error) arrive from inside
// IoService::Poll(), in the order they happened on the wire: messages that
// came before a close or an error are delivered before it.
//
// Every message that has arrived is handed on inside one handler of the poll, without a
// handler and a reactor round of its own.
//
// After an error or a close the socket is closed and nothing more is
// delivered; destroying the client (also from inside one of its own events)
// closes the socket at once and delivers nothing more either.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan::platform {

class IoService;

struct WebSocketSettings {
    // An extra trusted CA (PEM) besides the system's, e.g. a test server's.
    std::string CaFile;
    // Resolve, connect, TLS and upgrade together; an error event when exceeded.
    std::chrono::milliseconds OpenTimeout{10000};
    // How long a close may take once started, by Close(), by the server or by the
    // client finding the server breaking the protocol: sending the close frame and,
    // after Close(), waiting for the server's. The socket is dropped after it. The
    // client never waits for the server to end the TCP connection.
    std::chrono::milliseconds CloseTimeout{3000};
    std::size_t MaxMessageSize = 16 * 1024 * 1024;
};

struct WebSocketError {
    // What went wrong; never contains the URL (its query carries credentials).
    std::string Message;
    // Set when the server answered the upgrade with an HTTP response other than
    // 101: its status code and message.
    int StatusCode = 0;
    std::string StatusMessage;

    bool HasResponse() const { return StatusCode != 0; }
};

class WebSocketClient {
public:
    using OpenHandler = std::function<void()>;
    using MessageHandler = std::function<void(const std::vector<std::uint8_t>&)>;
    // The message as a view of the client's read buffer, valid during the call only.
    using MessageViewHandler = std::function<void(std::span<const std::uint8_t>)>;
    using ClosedHandler = std::function<void(std::uint16_t code, const std::string& reason)>;
    using ErrorHandler = std::function<void(const WebSocketError&)>;

    // The URL's query values must already be escaped (UrlEncode).
    WebSocketClient(IoService& io, std::string url, WebSocketSettings settings = {});
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    void SetOnOpen(OpenHandler handler);
    // Each message as a copy of its own.
    void SetOnBinaryMessage(MessageHandler handler);
    // Each message without a copy; a handler set here replaces one of the above.
    void SetOnBinaryMessageView(MessageViewHandler handler);

    // A receiver of every message, called directly: one virtual call a message and no
    // type-erased callable between, for the receiver of a full stream.
    class MessageSink {
    public:
        // The message as a view of the client's read buffer, valid during the call only.
        virtual void OnBinaryMessage(std::span<const std::uint8_t> message) = 0;

    protected:
        ~MessageSink() = default;
    };
    // Each message without a copy, to `sink`, which the client does not own: it is cleared
    // (nullptr) before the sink goes. Replaces a handler set above, and one set there
    // replaces it.
    void SetMessageSink(MessageSink* sink);
    void SetOnClosed(ClosedHandler handler);
    void SetOnError(ErrorHandler handler);

    // Starts opening; returns at once. An invalid URL is reported as an error
    // event at the next poll. Opening twice does nothing.
    void Open();

    // Queues one binary message; messages go out one at a time, in order.
    // Returns false (and sends nothing) unless the socket is open.
    bool SendBinary(std::span<const std::uint8_t> bytes);

    // Sends what is queued, then the close frame; the closed event follows the
    // server's answer (or CloseTimeout). Before the socket is open, the attempt
    // is abandoned quietly.
    void Close(std::uint16_t code = 1000, std::string_view reason = {});

    // True from the open event until a close starts, an error or the closed event.
    // False at once when the server breaks the protocol: the error event with the
    // cause follows once the close frame is out (CloseTimeout at most).
    bool IsOpen() const;

    // Back-pressure for a receiver that cannot keep up: while paused, nothing more is read
    // from the socket, so the backlog stays in the system's buffers and the server is slowed
    // by TCP's flow control; nothing is dropped. Messages already read wait for the resume too,
    // and so does a read's failure that came after them.
    void SetReadPaused(bool paused);

    class Session;
    struct Handlers;

private:
    IoService& io;
    std::string url;
    WebSocketSettings settings;
    std::shared_ptr<Handlers> handlers;
    std::shared_ptr<Session> session;
};

}  // namespace tolvan::platform
