/*
 * Serves WebSocket clients, plain or over TLS, and lets the test refuse upgrades, ignore what a
 * client sends or cut the connection. A WebSocketPeer goes through the TLS handshake if there is
 * one, reads the HTTP request, asks Shared whether to refuse it, and joins the connection queue
 * only once the upgrade is accepted. From then on it reads messages, or discards raw bytes if it
 * is deaf. Sends are posted to the server thread and written one at a time from a queue. Settings
 * that the test may change meanwhile are read under the mutex in Shared, and the counters are
 * atomic.
 */
#include "testserver/net/WebSocketEndpoint.h"

#include <array>
#include <atomic>
#include <variant>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "testserver/net/Listener.h"
#include "testserver/net/ServerThread.h"

namespace tolvan::testserver {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;
using boost::system::error_code;

// State that the endpoint and its peers own together. The thread and options members must stay
// declared before listener and connections, which are built from them and not from the moved-from
// parameters.
struct WebSocketEndpoint::Shared : std::enable_shared_from_this<WebSocketEndpoint::Shared> {
    Shared(std::shared_ptr<ServerThread> thread, ServerOptions options)
        : thread(std::move(thread)),
          options(std::move(options)),
          listener(*this->thread, this->options.Port),
          connections(Waiter(this->options.WaitPump)) {}

    std::shared_ptr<ServerThread> thread;
    ServerOptions options;
    std::shared_ptr<net::ssl::context> tls;
    Listener listener;
    ConnectionQueue connections;

    std::mutex mutex;  // guards the four settings below
    FrameHandler frameHandler;
    std::function<std::optional<UpgradeRefusal>(const std::string&)> decider;
    std::optional<UpgradeRefusal> refusal;
    bool deaf = false;

    std::atomic<std::size_t> refused{0};
    std::atomic<std::size_t> failedHandshakes{0};

    // A standing refusal wins over the decider, and with neither the upgrade goes ahead. The
    // decider runs on the server thread with the mutex held, so it must not call the endpoint's
    // setters, which take the same mutex.
    std::optional<UpgradeRefusal> Decide(const std::string& target) {
        std::lock_guard lock(mutex);
        if (refusal) return refusal;
        if (decider) return decider(target);
        return std::nullopt;
    }

    FrameHandler CurrentFrameHandler() {
        std::lock_guard lock(mutex);
        return frameHandler;
    }

    bool Deaf() {
        std::lock_guard lock(mutex);
        return deaf;
    }
};

namespace {

struct CloseRequest {
    std::uint16_t code;
    std::string reason;
};
// A type of its own, so that the variant can tell raw bytes from a Frame to be sent as a message.
struct RawBytes {
    Frame bytes;
};
using Outgoing = std::variant<Frame, RawBytes, CloseRequest>;

template <bool Tls>
class WebSocketPeer final : public Peer {
    using NextLayer = std::conditional_t<Tls, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

public:
    // The frame handler and the deaf flag are read once, here, when the socket has been accepted
    // but before any handshake. Later changes to the settings do not reach this peer.
    WebSocketPeer(std::shared_ptr<WebSocketEndpoint::Shared> shared, tcp::socket socket)
        : Peer(shared->thread, Waiter(shared->options.WaitPump), shared->CurrentFrameHandler()),
          shared(shared),
          ws(MakeStream(std::move(socket), shared->tls)),
          deaf(shared->Deaf()) {}

    void Start() {
        if constexpr (Tls) {
            // The callback holds Self(), which keeps the peer alive while the operation is
            // pending. Self() needs an owning shared_ptr, so this work cannot move into the
            // constructor.
            ws->next_layer().async_handshake(net::ssl::stream_base::server, [self = Self()](error_code ec) {
                if (ec) {
                    ++self->Owner().failedHandshakes;
                    return self->Finish(std::nullopt);
                }
                self->ReadRequest();
            });
        } else {
            ReadRequest();
        }
    }

    void Send(std::span<const std::uint8_t> frame) override { Queue(Frame(frame.begin(), frame.end())); }
    void SendRaw(std::span<const std::uint8_t> bytes) override { Queue(RawBytes{Frame(bytes.begin(), bytes.end())}); }
    void Close(std::uint16_t code, std::string reason) override { Queue(CloseRequest{code, std::move(reason)}); }

    void Drop() override {
        thread->Post([self = Self()] {
            error_code ignored;
            // Works on the TCP socket below TLS and WebSocket, so the client gets neither a close
            // frame nor a TLS shutdown. With zero linger the close becomes a reset.
            auto& socket = beast::get_lowest_layer(*self->ws).socket();
            socket.set_option(net::socket_base::linger(true, 0), ignored);
            socket.close(ignored);
            self->Finish(std::nullopt);
        });
    }

    void Shutdown() override { Finish(std::nullopt); }

private:
    // The two stream types take different constructor arguments. With Tls the context is
    // dereferenced, so it must be set before a peer is made.
    static std::unique_ptr<websocket::stream<NextLayer>> MakeStream(tcp::socket socket,
                                                                    const std::shared_ptr<net::ssl::context>& tls) {
        if constexpr (Tls) {
            return std::make_unique<websocket::stream<NextLayer>>(std::move(socket), *tls);
        } else {
            (void)tls;
            return std::make_unique<websocket::stream<NextLayer>>(std::move(socket));
        }
    }

    std::shared_ptr<WebSocketPeer> Self() { return std::static_pointer_cast<WebSocketPeer>(shared_from_this()); }
    WebSocketEndpoint::Shared& Owner() { return *shared; }

    void ReadRequest() {
        // The request is read here and not by the WebSocket stream, so that the target is known
        // and a refusal can be sent before the upgrade is answered.
        http::async_read(ws->next_layer(), buffer, request, [self = Self()](error_code ec, std::size_t) {
            if (ec) return self->Finish(std::nullopt);
            self->SetTarget(std::string(self->request.target()));
            // Decide comes before the upgrade check, so it also judges plain HTTP requests. Only
            // its refusals raise the refused count; the 400 below does not.
            if (auto refusal = self->Owner().Decide(self->Target())) {
                ++self->Owner().refused;
                return self->Refuse(*refusal);
            }
            if (!websocket::is_upgrade(self->request)) {
                return self->Refuse(UpgradeRefusal{400, {}, "WebSocket upgrade expected"});
            }
            self->ws->async_accept(self->request, [self](error_code ec) {
                if (ec) return self->Finish(std::nullopt);
                // Jobs from Queue drop their items until this is set.
                self->accepted = true;
                self->Owner().connections.Add(self);
                if (self->deaf) return self->Discard();
                self->ReadNext();
            });
        });
    }

    // The response is a member because the asynchronous write needs it until completion, after the
    // refusal passed in is gone. prepare_payload derives the content length from the body, so it
    // comes after the body is set. A default UpgradeRefusal gives 403 with the standard text
    // "Forbidden", since the reason is set only when it isn't empty.
    void Refuse(const UpgradeRefusal& refusal) {
        response = {};
        response.result(static_cast<unsigned>(refusal.Status));
        response.version(11);
        if (!refusal.Reason.empty()) response.reason(refusal.Reason);
        response.set(http::field::content_type, "text/plain");
        response.body() = refusal.Body;
        response.keep_alive(false);
        response.prepare_payload();
        http::async_write(ws->next_layer(), response, [self = Self()](error_code, std::size_t) {
            error_code ignored;
            beast::get_lowest_layer(*self->ws).socket().shutdown(tcp::socket::shutdown_send, ignored);
            self->Finish(std::nullopt);
        });
    }

    // Reads one whole message, text or binary, and delivers it as a Frame. This pending read also
    // lets the stream answer the client's pings and close frame.
    void ReadNext() {
        ws->async_read(readBuffer, [self = Self()](error_code ec, std::size_t) {
            if (self->finished) return;
            if (ec) {
                std::optional<std::uint16_t> code;
                // A client that closes with 1001 is reported with that code; a lost connection has
                // no close frame and so no code.
                if (ec == websocket::error::closed) code = static_cast<std::uint16_t>(self->ws->reason().code);
                return self->Finish(code);
            }
            const auto data = self->readBuffer.cdata();
            const auto* begin = static_cast<const std::uint8_t*>(data.data());
            Frame frame(begin, begin + data.size());
            // The next read appends to this buffer, so it is emptied once the bytes have been
            // copied into the frame.
            self->readBuffer.consume(self->readBuffer.size());
            self->Deliver(std::move(frame));
            self->ReadNext();
        });
    }

    // The raw socket, under TLS too: nothing is decoded, so nothing is answered.
    void Discard() {
        // Reading goes on only to notice the client's end: an error or end of stream finishes the
        // peer.
        beast::get_lowest_layer(*ws).socket().async_read_some(net::buffer(discarded),
                                                              [self = Self()](error_code ec, std::size_t) {
                                                                  if (self->finished) return;
                                                                  if (ec) return self->Finish(std::nullopt);
                                                                  self->Discard();
                                                              });
    }

    void Queue(Outgoing item) {
        NoteQueued();
        thread->Post([self = Self(), item = std::move(item)]() mutable {
            // An item that can no longer go out, or not yet, is dropped but still noted as sent,
            // to balance the NoteQueued above.
            if (self->finished || !self->accepted) return self->NoteSent();
            self->outgoing.push_back(std::move(item));
            if (!self->writing) self->WriteNext();
        });
    }

    void WriteNext() {
        if (finished || outgoing.empty() || closeSent) {
            writing = false;
            return;
        }
        writing = true;
        // Shared by both kinds of write. The item is popped only here because the write's buffer
        // points into it until completion.
        auto done = [self = Self()](error_code ec, std::size_t = 0) {
            if (self->finished) return;
            if (ec) return self->Finish(std::nullopt);
            self->outgoing.pop_front();
            self->NoteSent();
            self->WriteNext();
        };
        auto& item = outgoing.front();
        if (auto* frame = std::get_if<Frame>(&item)) {
            ws->binary(true);
            ws->async_write(net::buffer(*frame), done);
        } else if (auto* raw = std::get_if<RawBytes>(&item)) {
            // Written below the WebSocket framing but inside TLS, so the client decrypts these
            // bytes and then parses them as frames, well formed or not.
            net::async_write(ws->next_layer(), net::buffer(raw->bytes), done);
        } else {
            const auto& close = std::get<CloseRequest>(item);
            closeSent = true;
            // Sends the close frame and waits for the client's. The reason may have at most 123
            // bytes: a control frame carries 125, and the code takes two. The writing flag stays
            // true from here on, so items queued later are not written.
            ws->async_close(websocket::close_reason(static_cast<websocket::close_code>(close.code),
                                                    beast::string_view(close.reason)),
                            [self = Self()](error_code) {
                                self->NoteSent();
                                const auto code = static_cast<std::uint16_t>(self->ws->reason().code);
                                // A code of 0 means that the client gave none. If ReadNext saw the
                                // close first, it has already finished the peer and this call
                                // changes nothing.
                                self->Finish(code == 0 ? std::nullopt : std::optional<std::uint16_t>(code));
                            });
        }
    }

    // The first call decides the code that MarkClosed gets. Later ones, such as those from
    // operations cancelled by closing the socket, return at once.
    void Finish(std::optional<std::uint16_t> clientCode) {
        if (finished) return;
        finished = true;
        error_code ignored;
        beast::get_lowest_layer(*ws).socket().close(ignored);
        MarkClosed(clientCode);
    }

    std::shared_ptr<WebSocketEndpoint::Shared> shared;
    std::unique_ptr<websocket::stream<NextLayer>> ws;
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
    http::response<http::string_body> response;
    beast::flat_buffer readBuffer;
    std::deque<Outgoing> outgoing;
    bool writing = false;
    bool accepted = false;
    bool closeSent = false;
    bool finished = false;
    const bool deaf;
    std::array<std::uint8_t, 4096> discarded{};
};

template <bool Tls>
void StartPeer(WebSocketEndpoint::Shared& shared, tcp::socket socket) {
    auto peer = std::make_shared<WebSocketPeer<Tls>>(shared.shared_from_this(), std::move(socket));
    peer->Start();
    shared.listener.Track([weak = std::weak_ptr<Peer>(peer)] {
        if (auto p = weak.lock()) p->Shutdown();
    });
}

}  // namespace

WebSocketEndpoint::WebSocketEndpoint(ServerOptions options)
    : thread(std::make_shared<ServerThread>()), shared(std::make_shared<Shared>(thread, std::move(options))) {
    // The context has to exist before the listener starts, because the accept callback picks the
    // peer type by it.
    if (shared->options.Tls) shared->tls = MakeServerTlsContext(shared->options);
    port = shared->listener.Port();
    shared->listener.Start([s = shared.get()](tcp::socket socket) {
        if (s->tls) {
            StartPeer<true>(*s, std::move(socket));
        } else {
            StartPeer<false>(*s, std::move(socket));
        }
    });
}

WebSocketEndpoint::~WebSocketEndpoint() {
    // The job closes the listener before it empties the queue, whose peers hold Shared and would
    // otherwise keep it alive in a cycle.
    thread->Shutdown([s = shared] {
        s->listener.CloseAll();
        s->connections.Clear();
    });
}

std::string WebSocketEndpoint::Url(const std::string& path) const {
    return (shared->options.Tls ? "wss://localhost:" : "ws://127.0.0.1:") + std::to_string(port) + path;
}

void WebSocketEndpoint::SetFrameHandler(FrameHandler handler) {
    std::lock_guard lock(shared->mutex);
    shared->frameHandler = std::move(handler);
}

void WebSocketEndpoint::SetUpgradeDecider(
    std::function<std::optional<UpgradeRefusal>(const std::string& target)> decider) {
    std::lock_guard lock(shared->mutex);
    shared->decider = std::move(decider);
}

// Leaves the decider in place, so nullopt hands the decision back to it if one is set.
void WebSocketEndpoint::RefuseUpgrades(std::optional<UpgradeRefusal> refusal) {
    std::lock_guard lock(shared->mutex);
    shared->refusal = std::move(refusal);
}

void WebSocketEndpoint::SetDeaf(bool deaf) {
    std::lock_guard lock(shared->mutex);
    shared->deaf = deaf;
}

std::shared_ptr<Peer> WebSocketEndpoint::WaitForConnection(std::chrono::milliseconds timeout) {
    return shared->connections.WaitForConnection(timeout);
}

std::shared_ptr<Peer> WebSocketEndpoint::TryTakeConnection() { return shared->connections.TryTakeConnection(); }
std::size_t WebSocketEndpoint::AcceptedCount() const { return shared->connections.AcceptedCount(); }
std::size_t WebSocketEndpoint::RefusedCount() const { return shared->refused; }
std::size_t WebSocketEndpoint::FailedHandshakes() const { return shared->failedHandshakes; }

}  // namespace tolvan::testserver
