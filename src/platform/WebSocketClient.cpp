#include "platform/WebSocketClient.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <new>
#include <optional>
#include <utility>

#include <boost/asio/bind_allocator.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include "platform/IoService.h"
#include "platform/TlsSupport.h"
#include "platform/Url.h"
#include "platform/WebSocketFrameParser.h"
#include "platform/WebSocketFrameWriter.h"
#include "platform/WebSocketHandshake.h"

namespace tolvan::platform {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = boost::asio::ip::tcp;
using boost::system::error_code;

// The event handlers live apart from the session, so they can be set before
// Open() and cleared by the client's destructor while a session still runs.
struct WebSocketClient::Handlers {
    OpenHandler open;
    ClosedHandler closed;
    ErrorHandler error;

    // The message handler is called in place, not copied for each message. It lives on
    // the heap, so one replaced (or cleared) while it runs stays where it is, kept until
    // it has returned.
    void Deliver(std::span<const std::uint8_t> bytes) {
        if (sink != nullptr) return sink->OnBinaryMessage(bytes);
        if (!message) return;
        Delivering guard(*this);
        MessageViewHandler& handler = *message;
        handler(bytes);
    }
    void SetSink(MessageSink* to) {
        SetMessage({});
        sink = to;
    }
    void SetMessage(MessageViewHandler handler) {
        sink = nullptr;
        if (delivering > 0 && message) retired.push_back(std::move(message));
        message = handler ? std::make_unique<MessageViewHandler>(std::move(handler)) : nullptr;
    }
    void Clear() {
        open = {};
        closed = {};
        error = {};
        SetMessage({});
    }

private:
    struct Delivering {
        explicit Delivering(Handlers& h) : handlers(h) { ++handlers.delivering; }
        ~Delivering() {
            if (--handlers.delivering == 0) handlers.retired.clear();
        }
        Handlers& handlers;
    };

    MessageSink* sink = nullptr;
    std::unique_ptr<MessageViewHandler> message;
    std::vector<std::unique_ptr<MessageViewHandler>> retired;
    int delivering = 0;
};

class WebSocketClient::Session : public std::enable_shared_from_this<WebSocketClient::Session> {
public:
    enum class State { Idle, Opening, Open, Closing, Closed };

    Session(IoService& io, Url url, WebSocketSettings settings, std::shared_ptr<Handlers> handlers)
        : io(io),
          url(std::move(url)),
          settings(std::move(settings)),
          handlers(std::move(handlers)),
          openTimer(io.Context()),
          closeTimer(io.Context()),
          parser(this->settings.MaxMessageSize) {
        readBuffer.reserve(kInitialCapacity);
    }
    virtual ~Session() = default;

    virtual void Start() = 0;

    // False as soon as a close starts: by Close(), by the server, or by the client finding
    // the server breaking the protocol (before its close frame has gone out and the failure
    // is reported).
    bool IsOpen() const { return state == State::Open; }

    bool Send(std::span<const std::uint8_t> bytes) {
        if (!IsOpen()) return false;
        writeQueue.push_back({writer.Frame(WebSocketFrameWriter::kBinary, bytes), false});
        WriteNext();
        return true;
    }

    void Close(std::uint16_t code, std::string_view reason) {
        if (state == State::Idle || state == State::Opening) {
            Abort();
            return;
        }
        if (state != State::Open) return;
        StartClosing(CloseCause::Client);
        // After what is queued: Close() sends that first.
        writeQueue.push_back({writer.CloseFrame(code, reason), true});
        WriteNext();
    }

    // While paused nothing more is read from the socket: what the server sends waits in the
    // system's buffers, and the server's sending slows down with it (TCP's own flow control).
    // Frames already read are still handed on.
    void SetReadPaused(bool paused) {
        readPaused = paused;
        if (paused || !readParked) return;
        readParked = false;
        if (!Reading()) return;
        HandOnFrames();
        if (!Reading() || readPaused) {
            readParked = Reading();
            return;
        }
        if (const error_code failed = std::exchange(readFailure, error_code{})) return ReadFailed(failed);
        ReadNext();
    }

    // Drops the connection without another event: the client is going away.
    void Abort() {
        if (state == State::Closed) return;
        state = State::Closed;
        handlers.reset();
        StopTimers();
        CloseSocket();
    }

protected:
    // What started the close that is running.
    enum class CloseCause { None, Client, Server, ProtocolError };

    struct Outgoing {
        std::vector<std::uint8_t> bytes;
        bool isClose;
    };

    // One read of at most `buffer`'s size; its completion calls Read().
    virtual void ReadSome(net::mutable_buffer buffer) = 0;
    // Writes writeQueue.front() whole; its completion calls Written().
    virtual void WriteFront() = 0;
    virtual void CloseSocket() = 0;

    void StopTimers() {
        openTimer.cancel();
        closeTimer.cancel();
    }

    void StartOpenTimer() {
        openTimer.expires_after(settings.OpenTimeout);
        openTimer.async_wait([self = shared_from_this()](error_code ec) {
            if (ec || self->state != State::Opening) return;
            self->openTimedOut = true;
            self->CloseSocket();  // the pending step fails and reports the time-out
        });
    }

    void OpenFailed(const std::string& step, const error_code& ec, std::string detail = {}) {
        if (state != State::Opening) return;
        if (openTimedOut) {
            Fail({"Opening the WebSocket timed out", 0, {}});
        } else {
            Fail({step + ": " + (detail.empty() ? ec.message() : detail), 0, {}});
        }
    }

    // The upgrade is done; the bytes that came after the server's answer are in readBuffer.
    void Opened() {
        if (state != State::Opening) return;
        openTimer.cancel();
        state = State::Open;
        if (auto h = handlers) {
            if (auto handler = h->open) handler();
        }
        if (!Reading()) return;
        HandOnFrames();
        if (Reading()) ReadNext();
    }

    void ReadNext() {
        if (readPaused) {
            readParked = true;
            return;
        }
        ReadMore();
    }

    void ReadMore() {
        const std::size_t missing = frameNeeds > readBuffer.size() ? frameNeeds - readBuffer.size() : 0;
        ReadSome(readBuffer.prepare(std::max(kReadSize, missing)));
    }

    void Read(const error_code& ec, std::size_t bytes) {
        if (state == State::Closed) return;
        readBuffer.commit(bytes);
        if (Reading()) HandOnFrames();
        if (!Reading()) return;
        if (ec && readPaused) {
            // The frames still buffered are the receiver's before the failure is.
            readFailure = ec;
            readParked = true;
            return;
        }
        if (ec) return ReadFailed(ec);
        // Only after a rare large message: the buffer goes back to its usual size.
        if (readBuffer.size() == 0 && readBuffer.capacity() > kKeptCapacity) {
            readBuffer.shrink_to_fit();
            readBuffer.reserve(kInitialCapacity);
        }
        ReadNext();
    }

    void Written(const error_code& ec) {
        if (state == State::Closed) return;
        writing = false;
        if (ec) return WriteFailed(ec);
        const bool wasClose = writeQueue.front().isClose;
        writeQueue.pop_front();
        if (wasClose) return CloseFrameSent();
        WriteNext();
    }

    void FinishClosed(std::uint16_t code, const std::string& reason) {
        if (state == State::Closed) return;
        state = State::Closed;
        StopTimers();
        CloseSocket();
        if (auto h = std::exchange(handlers, nullptr)) {
            if (auto handler = h->closed) handler(code, reason);
        }
    }

    // An error closes the socket, so nothing that is still on its way can
    // produce a late event.
    void Fail(const WebSocketError& error) {
        if (state == State::Closed) return;
        state = State::Closed;
        StopTimers();
        CloseSocket();
        if (auto h = std::exchange(handlers, nullptr)) {
            if (auto handler = h->error) handler(error);
        }
    }

    IoService& io;
    Url url;
    WebSocketSettings settings;
    std::shared_ptr<Handlers> handlers;
    State state = State::Idle;
    net::steady_timer openTimer;
    net::steady_timer closeTimer;
    bool openTimedOut = false;
    std::deque<Outgoing> writeQueue;
    // The upgrade's answer, then the frames: one buffer for every read of the connection.
    beast::flat_buffer readBuffer;
    // Set once the client's close frame is out after the server's close or a protocol
    // error: CloseSocket then shuts the sending side and drains before it closes.
    bool lingerAfterClose = false;
    bool readPaused = false;
    bool readParked = false;  // a read is due once reading resumes
    error_code readFailure;   // a read that failed while paused, reported once resumed

private:
    static constexpr std::size_t kReadSize = 64 * 1024;
    static constexpr std::size_t kInitialCapacity = 4 * kReadSize;
    static constexpr std::size_t kKeptCapacity = 1024 * 1024;

    // Until the server's close or a protocol error; after Close(), until the server's answer.
    bool Reading() const {
        return state == State::Open || (state == State::Closing && closeCause == CloseCause::Client);
    }

    // Every whole frame in the buffer, in order, inside this one completion, until the
    // receiver pauses: one read can hold thousands of small messages, and handing them all
    // on would overrun whatever bound the receiver keeps. The rest waits in the buffer.
    void HandOnFrames() {
        // One owner for the whole drain: an event that lets the client go (or replaces a
        // handler) leaves the handlers in place until the loop sees it.
        const std::shared_ptr<Handlers> keep = handlers;
        while (Reading() && !readPaused) {
            const auto data = readBuffer.cdata();
            const WebSocketFrameParser::Event event =
                parser.Next({static_cast<const std::uint8_t*>(data.data()), data.size()});
            using Kind = WebSocketFrameParser::EventKind;
            switch (event.Kind) {
                case Kind::NeedMore: frameNeeds = event.Needed; return;
                case Kind::Skipped: break;
                case Kind::Binary:
                    if (handlers) keep->Deliver(event.Payload);
                    break;
                case Kind::Ping: QueuePong(event.Payload); break;
                case Kind::Close: ServerClosed(parser.CloseCode(), std::string(parser.CloseReason())); break;
                case Kind::Error: ProtocolError(); return;
            }
            readBuffer.consume(event.Consumed);
        }
    }

    // Between the frame being written and the next one: a pong never splits a message.
    void QueuePong(std::span<const std::uint8_t> payload) {
        if (state != State::Open) return;
        auto at = writeQueue.begin() + (writing ? 1 : 0);
        writeQueue.insert(at, {writer.Frame(WebSocketFrameWriter::kPong, payload), false});
        WriteNext();
    }

    void ServerClosed(std::uint16_t code, const std::string& reason) {
        if (state == State::Closing) return FinishClosed(code, reason);  // the answer to Close()
        StartClosing(CloseCause::Server);
        serverCloseCode = code;
        serverCloseReason = reason;
        SendCloseNext(code == 0 ? 1000 : code);
    }

    void ProtocolError() {
        if (state == State::Closing) return FinishClosed(1006, "");
        StartClosing(CloseCause::ProtocolError);
        protocolError = "Protocol error: " + parser.Error().message();
        SendCloseNext(parser.ErrorCloseCode());
    }

    void StartClosing(CloseCause cause) {
        state = State::Closing;
        closeCause = cause;
        closeTimer.expires_after(settings.CloseTimeout);
        closeTimer.async_wait([self = shared_from_this()](error_code ec) {
            if (!ec && self->state == State::Closing) self->CloseTimedOut();
        });
    }

    // Messages not yet started stay unsent: the connection is ending.
    void SendCloseNext(std::uint16_t code) {
        writeQueue.erase(writeQueue.begin() + (writing ? 1 : 0), writeQueue.end());
        writeQueue.push_back({writer.CloseFrame(code, {}), true});
        WriteNext();
    }

    void WriteNext() {
        if (writing || writeQueue.empty()) return;
        writing = true;
        WriteFront();
    }

    void CloseFrameSent() {
        // The server may still be sending: the socket lingers so that it reads our close
        // frame rather than a reset.
        lingerAfterClose = closeCause == CloseCause::Server || closeCause == CloseCause::ProtocolError;
        switch (closeCause) {
            case CloseCause::Server: return FinishClosed(serverCloseCode, serverCloseReason);
            case CloseCause::ProtocolError: return Fail({protocolError, 0, {}});
            default: return;  // waits for the server's answer
        }
    }

    void CloseTimedOut() {
        switch (closeCause) {
            case CloseCause::Server: return Fail({"The close handshake timed out", 0, {}});
            case CloseCause::ProtocolError: return Fail({protocolError, 0, {}});
            default: return FinishClosed(1006, "");
        }
    }

    void ReadFailed(const error_code& ec) {
        if (state == State::Closing) return FinishClosed(1006, "");
        Fail({"Connection lost: " + ec.message(), 0, {}});
    }

    void WriteFailed(const error_code& ec) {
        if (state != State::Closing) return Fail({"Sending failed: " + ec.message(), 0, {}});
        switch (closeCause) {
            case CloseCause::Server: return FinishClosed(serverCloseCode, serverCloseReason);
            case CloseCause::ProtocolError: return Fail({protocolError, 0, {}});
            default: return FinishClosed(1006, "");
        }
    }

    WebSocketFrameParser parser;
    WebSocketFrameWriter writer;
    std::size_t frameNeeds = 0;
    bool writing = false;
    CloseCause closeCause = CloseCause::None;
    std::uint16_t serverCloseCode = 0;
    std::string serverCloseReason;
    std::string protocolError;
};

namespace {

// The memory of a session's one outstanding read. The context caches an operation's memory
// only for a thread inside it, and a read resumed by the frame loop (after the receiver
// paused it) starts outside it: every resume went to the allocator. A read that does not
// fit, or a second one at the same time, still gets memory of its own.
class ReadMemory {
public:
    void* Allocate(std::size_t size) {
        if (inUse_ || size > sizeof(block_)) return ::operator new(size);
        inUse_ = true;
        return block_;
    }
    void Deallocate(void* memory) noexcept {
        if (memory != block_) return ::operator delete(memory);
        inUse_ = false;
    }

private:
    alignas(std::max_align_t) unsigned char block_[512];
    bool inUse_ = false;
};

template <typename T>
struct ReadAllocator {
    using value_type = T;
    explicit ReadAllocator(ReadMemory& memory) noexcept : memory(&memory) {}
    template <typename U>
    ReadAllocator(const ReadAllocator<U>& other) noexcept : memory(other.memory) {}
    T* allocate(std::size_t n) { return static_cast<T*>(memory->Allocate(n * sizeof(T))); }
    void deallocate(T* block, std::size_t) noexcept { memory->Deallocate(block); }
    template <typename U>
    bool operator==(const ReadAllocator<U>& other) const noexcept {
        return memory == other.memory;
    }
    ReadMemory* memory;
};

template <bool Tls>
class WebSocketSession final : public WebSocketClient::Session {
    // The context's own executor type rather than the type-erased default: every
    // operation copies it.
    using Executor = net::io_context::executor_type;
    using Socket = net::basic_stream_socket<tcp, Executor>;
    using Transport = std::conditional_t<Tls, net::ssl::stream<Socket>, Socket>;

public:
    WebSocketSession(IoService& io, Url url, WebSocketSettings settings,
                     std::shared_ptr<WebSocketClient::Handlers> handlers, std::shared_ptr<net::ssl::context> tls)
        : Session(io, std::move(url), std::move(settings), std::move(handlers)),
          tls(std::move(tls)),
          resolver(io.Context()),
          transport(MakeTransport(io, this->tls)) {}

    void Start() override {
        state = State::Opening;
        StartOpenTimer();
        error_code ec;
        const auto address = net::ip::make_address(url.Host, ec);
        if (!ec) {
            const tcp::endpoint endpoint(address, url.Port);
            LowestLayer().async_connect(endpoint, [self = Self()](error_code ec) { self->OnConnect(ec); });
            return;
        }
        resolver.async_resolve(url.Host, std::to_string(url.Port),
                               [self = Self()](error_code ec, const tcp::resolver::results_type& results) {
                                   if (ec) return self->OpenFailed("Resolving the host failed", ec);
                                   if (self->state != State::Opening) return;
                                   net::async_connect(
                                       self->LowestLayer(), results,
                                       [self](error_code ec, const tcp::endpoint&) { self->OnConnect(ec); });
                               });
    }

private:
    static std::unique_ptr<Transport> MakeTransport(IoService& io, const std::shared_ptr<net::ssl::context>& tls) {
        if constexpr (Tls) {
            return std::make_unique<Transport>(io.Context(), *tls);
        } else {
            (void)tls;
            return std::make_unique<Transport>(io.Context());
        }
    }

    std::shared_ptr<WebSocketSession> Self() { return std::static_pointer_cast<WebSocketSession>(shared_from_this()); }

    Socket& LowestLayer() {
        if constexpr (Tls) {
            return transport->next_layer();
        } else {
            return *transport;
        }
    }

    void OnConnect(const error_code& ec) {
        if (ec) return OpenFailed("Connecting failed", ec);
        if (state != State::Opening) return;
        LowestLayer().set_option(tcp::no_delay(true), ignored);
        if constexpr (Tls) {
            if (!PrepareTlsConnection(transport->native_handle(), url.Host)) {
                return OpenFailed("TLS set-up failed", net::error::invalid_argument);
            }
            transport->async_handshake(net::ssl::stream_base::client, [self = Self()](error_code ec) {
                if (ec) {
                    return self->OpenFailed("TLS handshake failed", ec,
                                            DescribeTlsFailure(ec, self->transport->native_handle()));
                }
                self->Upgrade();
            });
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        if (state != State::Opening) return;
        handshake = WebSocketHandshake::Create();
        if (!handshake) return OpenFailed("WebSocket upgrade failed", {}, "no random key");
        request.emplace(handshake->Request(url));
        http::async_write(*transport, *request, [self = Self()](error_code ec, std::size_t) {
            if (ec) return self->OpenFailed("WebSocket upgrade failed", ec);
            if (self->state != State::Opening) return;
            self->response.emplace();
            http::async_read(*self->transport, self->readBuffer, *self->response,
                             [self](error_code ec, std::size_t) { self->OnUpgradeAnswer(ec); });
        });
    }

    void OnUpgradeAnswer(const error_code& ec) {
        if (ec) return OpenFailed("WebSocket upgrade failed", ec);
        if (state != State::Opening) return;
        const auto& answer = response->get();
        if (answer.result() != http::status::switching_protocols) {
            if (openTimedOut) return OpenFailed("", ec);
            return Fail({"The server refused the WebSocket upgrade", static_cast<int>(answer.result_int()),
                         std::string(answer.reason())});
        }
        if (const error_code bad = handshake->Check(answer)) return OpenFailed("WebSocket upgrade failed", bad);
        request.reset();
        response.reset();
        Opened();
    }

    void ReadSome(net::mutable_buffer buffer) override {
        transport->async_read_some(
            buffer, net::bind_allocator(ReadAllocator<void>(readMemory),
                                        [self = Self()](error_code ec, std::size_t n) { self->Read(ec, n); }));
    }

    void WriteFront() override {
        net::async_write(*transport, net::buffer(writeQueue.front().bytes),
                         [self = Self()](error_code ec, std::size_t) { self->Written(ec); });
    }

    // The client never waits for the server to end the connection (nor, over TLS, for its
    // close_notify): once the close frames are exchanged, or the connection is failed,
    // nothing more is to come.
    // After a close frame that the server may not have read yet, the socket is not closed
    // with bytes still unread (that makes the system send a reset, and the server sees an
    // abnormal close in place of the client's code): the sending side is shut, what still
    // arrives is read and dropped, DrainLimit bytes or DrainTime at most, then it closes.
    void CloseSocket() override {
        resolver.cancel();
        if (draining) return EndDrain();
        if (std::exchange(lingerAfterClose, false)) return StartDrain();
        LowestLayer().close(ignored);
    }

    static constexpr std::size_t DrainLimit = 1024 * 1024;
    static constexpr std::chrono::milliseconds DrainTime{500};

    void StartDrain() {
        draining = true;
        LowestLayer().shutdown(tcp::socket::shutdown_send, ignored);
        drainTimer.expires_after(DrainTime);
        drainTimer.async_wait([self = Self()](error_code ec) {
            if (!ec) self->EndDrain();
        });
        DrainSome();
    }

    void DrainSome() {
        LowestLayer().async_read_some(net::buffer(drainBuffer), [self = Self()](error_code ec, std::size_t n) {
            self->drained += n;
            if (ec || !self->draining || self->drained >= DrainLimit) return self->EndDrain();
            self->DrainSome();
        });
    }

    void EndDrain() {
        if (!draining) return;
        draining = false;
        drainTimer.cancel();
        LowestLayer().close(ignored);
    }

    ReadMemory readMemory;                   // outlives every read of the stream
    std::shared_ptr<net::ssl::context> tls;  // outlives the stream that uses it
    net::ip::basic_resolver<tcp, Executor> resolver;
    std::unique_ptr<Transport> transport;
    std::optional<WebSocketHandshake> handshake;
    std::optional<http::request<http::empty_body>> request;
    std::optional<http::response_parser<http::string_body>> response;
    error_code ignored;
    net::steady_timer drainTimer{io.Context()};
    std::array<char, 16 * 1024> drainBuffer{};
    std::size_t drained = 0;
    bool draining = false;
};

// Reports a failure that happens before any socket exists, from inside Poll()
// like every other event.
class FailedSession final : public WebSocketClient::Session {
public:
    FailedSession(IoService& io, std::shared_ptr<WebSocketClient::Handlers> handlers, std::string message)
        : Session(io, Url{}, {}, std::move(handlers)), message(std::move(message)) {}

    void Start() override {
        state = State::Opening;
        net::post(io.Context(), [self = shared_from_this(), this] { Fail({message, 0, {}}); });
    }

private:
    void ReadSome(net::mutable_buffer) override {}
    void WriteFront() override {}
    void CloseSocket() override {}
    std::string message;
};

}  // namespace

WebSocketClient::WebSocketClient(IoService& io, std::string url, WebSocketSettings settings)
    : io(io), url(std::move(url)), settings(std::move(settings)), handlers(std::make_shared<Handlers>()) {}

WebSocketClient::~WebSocketClient() {
    handlers->Clear();
    if (session) session->Abort();
}

void WebSocketClient::SetOnOpen(OpenHandler handler) { handlers->open = std::move(handler); }
void WebSocketClient::SetOnBinaryMessage(MessageHandler handler) {
    if (!handler) return handlers->SetMessage({});
    handlers->SetMessage([handler = std::move(handler)](std::span<const std::uint8_t> bytes) {
        handler(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    });
}
void WebSocketClient::SetOnBinaryMessageView(MessageViewHandler handler) { handlers->SetMessage(std::move(handler)); }
void WebSocketClient::SetMessageSink(MessageSink* sink) { handlers->SetSink(sink); }
void WebSocketClient::SetOnClosed(ClosedHandler handler) { handlers->closed = std::move(handler); }
void WebSocketClient::SetOnError(ErrorHandler handler) { handlers->error = std::move(handler); }

void WebSocketClient::Open() {
    if (session) return;
    auto parsed = ParseUrl(url);
    if (!parsed || (parsed->Scheme != "ws" && parsed->Scheme != "wss")) {
        session = std::make_shared<FailedSession>(io, handlers, "Invalid WebSocket URL");
    } else if (parsed->Scheme == "wss") {
        std::shared_ptr<net::ssl::context> tls;
        try {
            tls = MakeClientTlsContext(settings.CaFile);
        } catch (const boost::system::system_error& e) {
            session = std::make_shared<FailedSession>(io, handlers, std::string("TLS set-up failed: ") + e.what());
        }
        if (tls) session = std::make_shared<WebSocketSession<true>>(io, std::move(*parsed), settings, handlers, tls);
    } else {
        session = std::make_shared<WebSocketSession<false>>(io, std::move(*parsed), settings, handlers, nullptr);
    }
    session->Start();
}

bool WebSocketClient::SendBinary(std::span<const std::uint8_t> bytes) { return session && session->Send(bytes); }

void WebSocketClient::Close(std::uint16_t code, std::string_view reason) {
    if (session) session->Close(code, reason);
}

bool WebSocketClient::IsOpen() const { return session && session->IsOpen(); }

void WebSocketClient::SetReadPaused(bool paused) {
    if (session) session->SetReadPaused(paused);
}

}  // namespace tolvan::platform
