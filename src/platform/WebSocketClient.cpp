#include "platform/WebSocketClient.h"

#include <deque>
#include <optional>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "platform/DrainExecutor.h"
#include "platform/IoService.h"
#include "platform/QuickTeardownStream.h"
#include "platform/TlsSupport.h"
#include "platform/Url.h"

namespace tolvan::platform {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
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
        if (!message) return;
        Delivering guard(*this);
        MessageViewHandler& handler = *message;
        handler(bytes);
    }
    void SetMessage(MessageViewHandler handler) {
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
          closeTimer(io.Context()) {}
    virtual ~Session() = default;

    virtual void Start() = 0;

    // The stream stops being open as soon as it finds the server breaking the protocol,
    // before its close frame has gone out and the failure is reported.
    bool IsOpen() const { return state == State::Open && StreamOpen(); }

    bool Send(std::span<const std::uint8_t> bytes) {
        if (!IsOpen()) return false;
        writeQueue.emplace_back(bytes.begin(), bytes.end());
        if (!writing) WriteNext();
        return true;
    }

    void Close(std::uint16_t code, std::string_view reason) {
        if (state == State::Idle || state == State::Opening) {
            Abort();
            return;
        }
        if (state != State::Open) return;
        state = State::Closing;
        closeReason = websocket::close_reason(static_cast<websocket::close_code>(code),
                                              beast::string_view(reason.data(), reason.size()));
        closeTimer.expires_after(settings.CloseTimeout);
        closeTimer.async_wait([self = shared_from_this()](error_code ec) {
            if (!ec && self->state == State::Closing) self->FinishClosed(1006, "");
        });
        if (!writing) StartClose();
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
    virtual void WriteNext() = 0;
    virtual void StartClose() = 0;
    virtual void CloseSocket() = 0;
    virtual bool StreamOpen() const = 0;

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

    void Opened() {
        if (state != State::Opening) return;
        openTimer.cancel();
        state = State::Open;
        if (auto h = handlers) {
            if (auto handler = h->open) handler();
        }
    }

    void Received(std::span<const std::uint8_t> message) {
        if (state != State::Open && state != State::Closing) return;
        if (auto h = handlers) h->Deliver(message);
    }

    void ReadFailed(const error_code& ec, std::uint16_t closeCode, const std::string& reason) {
        if (state == State::Closed) return;
        if (ec == websocket::error::closed) {
            FinishClosed(closeCode, reason);
        } else if (state == State::Closing) {
            FinishClosed(1006, "");
        } else if (ec == websocket::condition::protocol_violation || ec == websocket::error::message_too_big) {
            Fail({"Protocol error: " + ec.message(), 0, {}});
        } else if (ec == beast::error::timeout) {
            Fail({"The close handshake timed out", 0, {}});
        } else {
            Fail({"Connection lost: " + ec.message(), 0, {}});
        }
    }

    void WriteFailed(const error_code& ec) {
        if (state == State::Closed) return;
        if (state == State::Closing) {
            FinishClosed(1006, "");
        } else if (ec == net::error::operation_aborted && !StreamOpen()) {
            // Cut off by a failure the pending read found; the read reports its cause.
        } else {
            Fail({"Sending failed: " + ec.message(), 0, {}});
        }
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
    bool writing = false;
    std::deque<std::vector<std::uint8_t>> writeQueue;
    websocket::close_reason closeReason;
};

namespace {

template <bool Tls>
class WebSocketSession final : public WebSocketClient::Session {
    // The context's own executor type rather than the type-erased default: the stream
    // copies its executor for every operation.
    using TcpStream = beast::basic_stream<tcp, net::io_context::executor_type, beast::unlimited_rate_policy>;
    using Transport = std::conditional_t<Tls, beast::ssl_stream<TcpStream>, TcpStream>;
    using NextLayer = QuickTeardownStream<Transport>;

public:
    WebSocketSession(IoService& io, Url url, WebSocketSettings settings,
                     std::shared_ptr<WebSocketClient::Handlers> handlers, std::shared_ptr<net::ssl::context> tls)
        : Session(io, std::move(url), std::move(settings), std::move(handlers)),
          tls(std::move(tls)),
          resolver(io.Context()),
          ws(MakeStream(io, this->tls)) {}

    void Start() override {
        state = State::Opening;
        StartOpenTimer();
        ws->read_message_max(settings.MaxMessageSize);
        error_code ec;
        const auto address = net::ip::make_address(url.Host, ec);
        if (!ec) {
            const tcp::endpoint endpoint(address, url.Port);
            beast::get_lowest_layer(*ws).async_connect(endpoint,
                                                       [self = Self()](error_code ec) { self->OnConnect(ec); });
            return;
        }
        resolver.async_resolve(url.Host, std::to_string(url.Port),
                               [self = Self()](error_code ec, tcp::resolver::results_type results) {
                                   if (ec) return self->OpenFailed("Resolving the host failed", ec);
                                   if (self->state != State::Opening) return;
                                   beast::get_lowest_layer(*self->ws).async_connect(
                                       results, [self](error_code ec, const tcp::endpoint&) { self->OnConnect(ec); });
                               });
    }

private:
    static std::unique_ptr<websocket::stream<NextLayer>> MakeStream(IoService& io,
                                                                    const std::shared_ptr<net::ssl::context>& tls) {
        if constexpr (Tls) {
            return std::make_unique<websocket::stream<NextLayer>>(io.Context(), *tls);
        } else {
            (void)tls;
            return std::make_unique<websocket::stream<NextLayer>>(io.Context());
        }
    }

    std::shared_ptr<WebSocketSession> Self() { return std::static_pointer_cast<WebSocketSession>(shared_from_this()); }

    Transport& TransportLayer() { return ws->next_layer().next_layer(); }

    // From the open on, a close, started by Close(), by the server or by the stream on a
    // protocol error, has this long to send its close frame (and after Close() to receive
    // the server's); then the socket is closed and the pending operation fails with a
    // time-out. The opening has a timer of its own.
    void LimitTheCloseHandshake() {
        websocket::stream_base::timeout limits{};
        limits.handshake_timeout = settings.CloseTimeout;
        limits.idle_timeout = websocket::stream_base::none();
        limits.keep_alive_pings = false;
        ws->set_option(limits);
    }

    void OnConnect(const error_code& ec) {
        if (ec) return OpenFailed("Connecting failed", ec);
        if (state != State::Opening) return;
        beast::get_lowest_layer(*ws).socket().set_option(tcp::no_delay(true), ignored);
        if constexpr (Tls) {
            if (!PrepareTlsConnection(TransportLayer().native_handle(), url.Host)) {
                return OpenFailed("TLS set-up failed", net::error::invalid_argument);
            }
            TransportLayer().async_handshake(net::ssl::stream_base::client, [self = Self()](error_code ec) {
                if (ec) {
                    return self->OpenFailed("TLS handshake failed", ec,
                                            DescribeTlsFailure(ec, self->TransportLayer().native_handle()));
                }
                self->Upgrade();
            });
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        if (state != State::Opening) return;
        ws->async_handshake(response, url.HostHeader(), url.Target, [self = Self()](error_code ec) {
            if (ec == websocket::error::upgrade_declined && self->state == State::Opening && !self->openTimedOut) {
                const auto& res = self->response;
                return self->Fail({"The server refused the WebSocket upgrade", static_cast<int>(res.result_int()),
                                   std::string(res.reason())});
            }
            if (ec) return self->OpenFailed("WebSocket upgrade failed", ec);
            self->ws->binary(true);
            self->LimitTheCloseHandshake();
            self->Opened();
            if (self->state == State::Open || self->state == State::Closing) self->ReadNext();
        });
    }

    // The reads run as one chain on the drain executor: a message already in the stream's
    // buffer is handed on at once, inside the handler that read the ones before it.
    void ReadNext() {
        drain->Run([this] {
            ws->async_read(
                readBuffer,
                net::bind_executor(DrainExecutor(io.Context(), *drain), [self = Self()](error_code ec, std::size_t) {
                    if (self->state == State::Closed) return;
                    if (ec) {
                        const auto& reason = self->ws->reason();
                        return self->ReadFailed(ec, static_cast<std::uint16_t>(reason.code),
                                                std::string(reason.reason.data(), reason.reason.size()));
                    }
                    if (self->ws->got_binary()) {
                        const auto data = self->readBuffer.cdata();
                        self->Received({static_cast<const std::uint8_t*>(data.data()), data.size()});
                    }
                    // Only binary messages carry data here; text frames are ignored.
                    self->readBuffer.consume(self->readBuffer.size());
                    if (self->state == State::Open || self->state == State::Closing) self->ReadNext();
                }));
        });
    }

    void WriteNext() override {
        if (writeQueue.empty()) {
            writing = false;
            if (state == State::Closing) StartClose();
            return;
        }
        writing = true;
        ws->async_write(net::buffer(writeQueue.front()), [self = Self()](error_code ec, std::size_t) {
            if (self->state == State::Closed) return;
            if (ec) return self->WriteFailed(ec);
            self->writeQueue.pop_front();
            self->WriteNext();
        });
    }

    void StartClose() override {
        if (closeStarted) return;
        closeStarted = true;
        ws->async_close(closeReason, [self = Self()](error_code ec) {
            if (self->state != State::Closing) return;
            if (ec) return self->FinishClosed(1006, "");
            const auto& reason = self->ws->reason();
            self->FinishClosed(static_cast<std::uint16_t>(reason.code),
                               std::string(reason.reason.data(), reason.reason.size()));
        });
    }

    void CloseSocket() override {
        resolver.cancel();
        beast::get_lowest_layer(*ws).close();
    }

    bool StreamOpen() const override { return ws->is_open(); }

    std::shared_ptr<net::ssl::context> tls;  // outlives the stream that uses it
    tcp::resolver resolver;
    std::unique_ptr<websocket::stream<NextLayer>> ws;
    http::response<http::string_body> response;
    beast::flat_buffer readBuffer;
    std::shared_ptr<DrainQueue> drain = std::make_shared<DrainQueue>();
    bool closeStarted = false;
    error_code ignored;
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
    void WriteNext() override {}
    void StartClose() override {}
    void CloseSocket() override {}
    bool StreamOpen() const override { return false; }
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

}  // namespace tolvan::platform
