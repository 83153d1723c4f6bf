/*
 * Runs HTTP and HTTPS GET requests asynchronously and hands each outcome to a callback as a
 * response or an error text. Get registers a session in the shared State and starts it; the
 * session then resolves, connects, does the TLS handshake for https, sends and reads, each step
 * started from the completion of the one before. A session ends through Finish, which reports, or
 * Abort, which stays silent, and `done` lets the first of them win. Before the application quits,
 * registered handlers may refuse; if none does, the open requests are aborted.
 */
#include "platform/HttpClient.h"

#include <map>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include "engine/app/Application.h"
#include "platform/IoService.h"
#include "platform/TlsSupport.h"
#include "platform/Url.h"

namespace tolvan::platform {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = boost::asio::ip::tcp;
using boost::system::error_code;

// Shared by the client and, through weak pointers, its sessions and the quit listener, so a late
// completion can't reach a destroyed client. Nothing here locks: calls and completions must not
// run at the same time.
struct HttpClient::State {
    // Numbers both requests and quit handlers, so an id is unique across the two maps; 0 is never
    // given out first.
    std::uint64_t nextId = 1;
    // Owns the sessions until they end; an HttpRequest holds a weak pointer, so dropping it
    // doesn't cancel the request.
    std::map<std::uint64_t, std::shared_ptr<HttpRequest::Session>> pending;
    std::map<std::uint64_t, BeforeQuitHandler> beforeQuit;
    int applicationListener = 0;

    void AbortAll();
    bool HandleBeforeQuit();
};

class HttpRequest::Session : public std::enable_shared_from_this<HttpRequest::Session> {
public:
    Session(IoService& io, std::uint64_t id, std::weak_ptr<HttpClient::State> owner, HttpCallback callback,
            std::chrono::milliseconds timeout)
        : io(io),
          id(id),
          owner(std::move(owner)),
          callback(std::move(callback)),
          timeout(timeout),
          deadline(io.Context()) {}
    virtual ~Session() = default;

    virtual void Start() = 0;

    bool IsPending() const { return !done; }

    // Ends the request without calling the callback. Operations already under way still complete
    // later, and their handlers return early because `done` is set. Clearing the callback also
    // releases what it captured.
    void Abort() {
        if (done) return;
        done = true;
        callback = nullptr;
        deadline.cancel();
        CloseSocket();
        Forget();
    }

protected:
    virtual void CloseSocket() = 0;

    // The timer covers the whole request from resolving to the last body byte and isn't restarted
    // between steps. It doesn't report by itself: it marks the time-out and closes the socket,
    // which makes the waiting step fail.
    void StartDeadline() {
        deadline.expires_after(timeout);
        deadline.async_wait([self = shared_from_this()](error_code ec) {
            if (ec || self->done) return;
            self->timedOut = true;
            self->CloseSocket();  // the pending step fails and reports the time-out
        });
    }

    // The text is the step plus `detail`, or plus the system's message when `detail` is empty.
    // After a time-out both are dropped, since the error would only show the cancelled operation.
    void Failed(const std::string& step, const error_code& ec, std::string detail = {}) {
        Finish(HttpResult{std::nullopt, timedOut ? std::string("The request timed out")
                                                 : step + ": " + (detail.empty() ? ec.message() : detail)});
    }

    // The callback comes last, when the session is closed and out of `pending`, so it may start
    // another request or abort this one without effect. Forget can drop the map's reference, so
    // the caller must hold one of its own, as the completion handlers do with `self`.
    void Finish(HttpResult result) {
        if (done) return;
        done = true;
        deadline.cancel();
        CloseSocket();
        Forget();
        if (auto handler = std::exchange(callback, nullptr)) handler(result);
    }

    void Forget() {
        if (auto state = owner.lock()) state->pending.erase(id);
    }

    IoService& io;
    std::uint64_t id;
    std::weak_ptr<HttpClient::State> owner;
    HttpCallback callback;
    std::chrono::milliseconds timeout;
    net::steady_timer deadline;
    bool done = false;
    bool timedOut = false;
};

namespace {

// One class serves both schemes; Tls picks the stream type and whether a handshake comes between
// connecting and sending.
template <bool Tls>
class HttpSession final : public HttpRequest::Session {
    using Stream = std::conditional_t<Tls, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

public:
    HttpSession(IoService& io, std::uint64_t id, std::weak_ptr<HttpClient::State> owner, HttpCallback callback,
                std::chrono::milliseconds timeout, Url url, std::size_t maxBodySize,
                std::shared_ptr<net::ssl::context> tls)
        : Session(io, id, std::move(owner), std::move(callback), timeout),
          url(std::move(url)),
          tls(std::move(tls)),
          resolver(io.Context()),
          stream(MakeStream(io, this->tls)),
          maxBodySize(maxBodySize) {
        // The parser enforces both limits while reading, so an oversized answer fails before it is
        // held whole in memory. The header may take 64 * 1024 = 65536 bytes.
        parser.body_limit(maxBodySize);
        parser.header_limit(64 * 1024);
    }

    void Start() override {
        StartDeadline();
        request.method(http::verb::get);
        request.target(url.Target);
        request.version(11);
        request.set(http::field::host, url.HostHeader());

        error_code ec;
        const auto address = net::ip::make_address(url.Host, ec);
        if (!ec) {
            beast::get_lowest_layer(*stream).async_connect(tcp::endpoint(address, url.Port),
                                                           [self = Self()](error_code ec) { self->OnConnect(ec); });
            return;
        }
        resolver.async_resolve(
            url.Host, std::to_string(url.Port), [self = Self()](error_code ec, tcp::resolver::results_type results) {
                if (self->done) return;
                if (ec) return self->Failed("Resolving the host failed", ec);
                // Given the whole result list, the connect tries the resolved addresses in turn
                // until one accepts.
                beast::get_lowest_layer(*self->stream)
                    .async_connect(results, [self](error_code ec, const tcp::endpoint&) { self->OnConnect(ec); });
            });
    }

private:
    static std::unique_ptr<Stream> MakeStream(IoService& io, const std::shared_ptr<net::ssl::context>& tls) {
        if constexpr (Tls) {
            return std::make_unique<Stream>(io.Context(), *tls);
        } else {
            (void)tls;
            return std::make_unique<Stream>(io.Context());
        }
    }

    std::shared_ptr<HttpSession> Self() { return std::static_pointer_cast<HttpSession>(shared_from_this()); }

    void OnConnect(const error_code& ec) {
        if (done) return;
        if (ec) return Failed("Connecting failed", ec);
        if constexpr (Tls) {
            // Has to come before the handshake, which uses what is set on this handle for the
            // host.
            if (!PrepareTlsConnection(stream->native_handle(), url.Host)) {
                return Failed("TLS set-up failed", net::error::invalid_argument);
            }
            stream->async_handshake(net::ssl::stream_base::client, [self = Self()](error_code ec) {
                if (self->done) return;
                if (ec) {
                    return self->Failed("TLS handshake failed", ec,
                                        DescribeTlsFailure(ec, self->stream->native_handle()));
                }
                self->Send();
            });
        } else {
            Send();
        }
    }

    // Request, buffer and parser are members because the operations refer to them until they
    // complete; `self` in the handlers keeps them alive that long.
    void Send() {
        http::async_write(*stream, request, [self = Self()](error_code ec, std::size_t) {
            if (self->done) return;
            if (ec) return self->Failed("Sending the request failed", ec);
            http::async_read(*self->stream, self->buffer, self->parser, [self](error_code ec, std::size_t) {
                if (self->done) return;
                // Told apart from other read errors so that the text names the limit: with 1000 it
                // ends in "The answer is larger than 1000 bytes".
                if (ec == http::error::body_limit) {
                    return self->Failed("Reading the answer failed", ec,
                                        "The answer is larger than " + std::to_string(self->maxBodySize) + " bytes");
                }
                if (ec) return self->Failed("Reading the answer failed", ec);
                // Any status counts as an answer: a 404 or a redirect arrives as a response with
                // its code, not as an error, and redirects aren't followed.
                auto& message = self->parser.get();
                HttpResponse response;
                response.StatusCode = static_cast<int>(message.result_int());
                response.StatusMessage = std::string(message.reason());
                response.Body = std::move(message.body());
                self->Finish(HttpResult{std::move(response), {}});
            });
        });
    }

    // Cancels the resolver too, because during a lookup there is no open connection whose closing
    // would end the step. May run twice, first for the deadline and again from Finish.
    void CloseSocket() override {
        resolver.cancel();
        beast::get_lowest_layer(*stream).close();
    }

    Url url;
    std::shared_ptr<net::ssl::context> tls;  // outlives the stream that uses it
    tcp::resolver resolver;
    std::unique_ptr<Stream> stream;
    http::request<http::empty_body> request;
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    std::size_t maxBodySize;
};

// Carries an error known before any network step through the same path as a real request, so it
// counts as pending and can be aborted.
class FailedRequest final : public HttpRequest::Session {
public:
    FailedRequest(IoService& io, std::uint64_t id, std::weak_ptr<HttpClient::State> owner, HttpCallback callback,
                  std::string error)
        : Session(io, id, std::move(owner), std::move(callback), {}), error(std::move(error)) {}

    void Start() override {
        // Posted rather than called, so the callback never runs inside Get. An Abort before the
        // post runs leaves Finish nothing to do.
        net::post(io.Context(), [self = shared_from_this(), this] { Finish(HttpResult{std::nullopt, error}); });
    }

private:
    void CloseSocket() override {}
    std::string error;
};

}  // namespace

void HttpRequest::Abort() {
    if (auto s = session.lock()) s->Abort();
}

bool HttpRequest::IsPending() const {
    auto s = session.lock();
    return s && s->IsPending();
}

HttpClient::HttpClient(IoService& io, HttpSettings settings)
    : io(io), settings(std::move(settings)), state(std::make_shared<State>()) {
    state->applicationListener = engine::Application::AddBeforeQuitListener([weak = std::weak_ptr<State>(state)] {
        if (auto s = weak.lock()) s->HandleBeforeQuit();
    });
}

// Removes the listener first, then ends open requests silently: their callbacks won't run after
// the client is gone.
HttpClient::~HttpClient() {
    engine::Application::RemoveBeforeQuitListener(state->applicationListener);
    AbortAll();
}

HttpClient& HttpClient::Main() {
    static HttpClient instance(IoService::Main());
    return instance;
}

HttpRequest HttpClient::Get(std::string_view url, HttpCallback callback,
                            std::optional<std::chrono::milliseconds> timeout, std::optional<std::size_t> maxBodySize) {
    const std::uint64_t id = state->nextId++;
    const auto limit = timeout.value_or(settings.DefaultTimeout);
    const std::size_t bodyLimit = maxBodySize.value_or(settings.MaxBodySize);
    std::shared_ptr<HttpRequest::Session> session;
    auto parsed = ParseUrl(url);
    if (!parsed || (parsed->Scheme != "http" && parsed->Scheme != "https")) {
        session = std::make_shared<FailedRequest>(io, id, state, std::move(callback), "Invalid HTTP URL");
    } else if (parsed->Scheme == "https") {
        std::shared_ptr<net::ssl::context> tls;
        try {
            tls = MakeClientTlsContext(settings.CaFile);
        } catch (const boost::system::system_error& e) {
            // `tls` stays null here, which skips the block below; the callback has already moved
            // into this session.
            session = std::make_shared<FailedRequest>(io, id, state, std::move(callback),
                                                      std::string("TLS set-up failed: ") + e.what());
        }
        if (tls) {
            session = std::make_shared<HttpSession<true>>(io, id, state, std::move(callback), limit, std::move(*parsed),
                                                          bodyLimit, tls);
        }
    } else {
        session = std::make_shared<HttpSession<false>>(io, id, state, std::move(callback), limit, std::move(*parsed),
                                                       bodyLimit, nullptr);
    }
    // Registered before Start, so that a session that ends can find and erase its entry.
    state->pending.emplace(id, session);
    session->Start();
    return HttpRequest(session);
}

std::size_t HttpClient::PendingCount() const { return state->pending.size(); }

void HttpClient::AbortAll() { state->AbortAll(); }

void HttpClient::State::AbortAll() {
    // Moved out first because each Abort erases its id from `pending`, which would invalidate a
    // loop over that map. The local map keeps the sessions alive meanwhile.
    auto aborted = std::move(pending);
    pending.clear();
    for (auto& [id, session] : aborted) session->Abort();
}

std::uint64_t HttpClient::AddBeforeQuitHandler(BeforeQuitHandler handler) {
    const std::uint64_t id = state->nextId++;
    state->beforeQuit.emplace(id, std::move(handler));
    return id;
}

void HttpClient::RemoveBeforeQuitHandler(std::uint64_t id) { state->beforeQuit.erase(id); }

bool HttpClient::HandleBeforeQuit() { return state->HandleBeforeQuit(); }

bool HttpClient::State::HandleBeforeQuit() {
    // A copy: a handler may withdraw itself (or another) while it runs.
    const auto handlers = beforeQuit;
    bool mayQuit = true;
    for (const auto& [id, handler] : handlers) {
        // A refusal doesn't stop the loop: with answers true, false, true all three run, the
        // result is false and no request is aborted. An empty handler counts as consent.
        if (handler && !handler()) mayQuit = false;
    }
    if (mayQuit) AbortAll();
    return mayQuit;
}

}  // namespace tolvan::platform
