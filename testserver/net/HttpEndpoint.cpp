/*
 * Runs an HTTP server on Boost.Beast, over plain TCP or TLS. The listener hands each accepted
 * socket to an HttpConnection, which loops through reading a request, asking Shared for the answer
 * and writing it, until an error or a request without keep-alive ends it. Shared holds the routes,
 * the handler, the silent flag and the request log; its mutex lets test threads change or read
 * them while the server thread answers.
 */
#include "testserver/net/HttpEndpoint.h"

#include <map>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include "testserver/net/Listener.h"
#include "testserver/net/ServerThread.h"

namespace tolvan::testserver {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = boost::asio::ip::tcp;
using boost::system::error_code;

// Owned jointly by the endpoint and its connections, so a connection with an operation still
// pending can go on using the routes and the TLS context.
struct HttpEndpoint::Shared : std::enable_shared_from_this<HttpEndpoint::Shared> {
    // The this-> is needed in the later initializers, as the parameters of the same names have
    // been moved from. It also means thread and options must stay declared before listener and
    // waiter.
    Shared(std::shared_ptr<ServerThread> thread, ServerOptions options)
        : thread(std::move(thread)),
          options(std::move(options)),
          listener(*this->thread, this->options.Port),
          waiter(this->options.WaitPump) {}

    std::shared_ptr<ServerThread> thread;
    ServerOptions options;
    // Null for plain HTTP. The accept callback picks the connection type by it.
    std::shared_ptr<net::ssl::context> tls;
    Listener listener;
    Waiter waiter;

    mutable std::mutex mutex;  // guards everything below
    std::condition_variable changed;
    std::map<std::string, HttpAnswer> routes;
    std::function<std::optional<HttpAnswer>(const std::string&)> handler;
    bool silent = false;
    std::vector<std::string> requests;

    // Records the request; nullopt when the endpoint is silent.
    std::optional<HttpAnswer> Answer(const std::string& target) {
        // The handler is copied under the lock but called without it, so it may take its time or
        // call back into the endpoint without a deadlock.
        std::function<std::optional<HttpAnswer>(const std::string&)> current;
        {
            std::lock_guard lock(mutex);
            // Logged before the silent check, so WaitForRequests also counts requests that get no
            // answer.
            requests.push_back(target);
            changed.notify_all();
            if (silent) return std::nullopt;
            current = handler;
        }
        if (current) {
            if (auto answer = current(target)) return answer;
        }
        // Routes are matched without the query, so "/a?x=1" finds "/a"; the handler above saw the
        // full target.
        const std::string path = target.substr(0, target.find('?'));
        std::lock_guard lock(mutex);
        if (auto it = routes.find(path); it != routes.end()) return it->second;
        return HttpAnswer{404, {}, "text/plain", "Not found"};
    }
};

namespace {

// Kept alive by the shared_ptr that each pending operation's callback holds. Once no operation is
// pending, the connection is destroyed.
template <bool Tls>
class HttpConnection final : public std::enable_shared_from_this<HttpConnection<Tls>> {
    using Stream = std::conditional_t<Tls, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

public:
    HttpConnection(std::shared_ptr<HttpEndpoint::Shared> shared, tcp::socket socket)
        : shared(std::move(shared)), stream(MakeStream(std::move(socket), this->shared->tls)) {}

    void Start() {
        // A weak pointer, because the listener keeps its closers until CloseAll: a strong one
        // would hold finished connections, and form a cycle through Shared and its listener.
        std::weak_ptr<HttpConnection> weak = this->shared_from_this();
        shared->listener.Track([weak] {
            if (auto self = weak.lock()) self->CloseSocket();
        });
        if constexpr (Tls) {
            stream->async_handshake(net::ssl::stream_base::server, [self = this->shared_from_this()](error_code ec) {
                if (ec) return self->CloseSocket();
                self->ReadRequest();
            });
        } else {
            ReadRequest();
        }
    }

private:
    static std::unique_ptr<Stream> MakeStream(tcp::socket socket, const std::shared_ptr<net::ssl::context>& tls) {
        if constexpr (Tls) {
            return std::make_unique<Stream>(std::move(socket), *tls);
        } else {
            (void)tls;
            return std::make_unique<Stream>(std::move(socket));
        }
    }

    void ReadRequest() {
        // The request starts empty for each read, but buffer is kept, since it may already hold
        // the start of the next request.
        request = {};
        http::async_read(*stream, buffer, request, [self = this->shared_from_this()](error_code ec, std::size_t) {
            if (ec) return self->CloseSocket();
            auto answer = self->shared->Answer(std::string(self->request.target()));
            if (!answer) {
                // Silent: keep the connection open and read on, never answering.
                return self->ReadRequest();
            }
            // The response is a member because async_write refers to it until the write completes,
            // long after this callback has returned.
            auto& response = self->response;
            response = {};
            response.version(self->request.version());
            response.result(static_cast<unsigned>(answer->Status));
            if (!answer->Reason.empty()) response.reason(answer->Reason);
            response.set(http::field::content_type, answer->ContentType);
            response.body() = answer->Body;
            // Has to follow version(), as the Connection header it writes depends on the HTTP
            // version.
            response.keep_alive(self->request.keep_alive());
            if (answer->Chunked) {
                response.chunked(true);
            } else {
                // Sets Content-Length from the body, so the body must be in place by now.
                response.prepare_payload();
            }
            http::async_write(*self->stream, response, [self](error_code ec, std::size_t) {
                // The next read starts only after this write, so answers on one connection never
                // overlap.
                if (ec || !self->response.keep_alive()) return self->CloseSocket();
                self->ReadRequest();
            });
        });
    }

    // May run more than once for a connection, for example from CloseAll and then from the read
    // that it aborts, so shutdown errors are ignored.
    void CloseSocket() {
        error_code ignored;
        beast::get_lowest_layer(*stream).socket().shutdown(tcp::socket::shutdown_send, ignored);
        beast::get_lowest_layer(*stream).close();
    }

    std::shared_ptr<HttpEndpoint::Shared> shared;
    std::unique_ptr<Stream> stream;
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
    http::response<http::string_body> response;
};

}  // namespace

HttpEndpoint::HttpEndpoint(ServerOptions options)
    : thread(std::make_shared<ServerThread>()), shared(std::make_shared<Shared>(thread, std::move(options))) {
    // The context must be set before the listener starts, because the first accepted socket
    // already relies on it.
    if (shared->options.Tls) shared->tls = MakeServerTlsContext(shared->options);
    port = shared->listener.Port();
    // Captures a raw pointer because Shared owns the listener that stores this callback; a
    // shared_ptr here would keep Shared alive forever.
    shared->listener.Start([s = shared.get()](tcp::socket socket) {
        if (s->tls) {
            std::make_shared<HttpConnection<true>>(s->shared_from_this(), std::move(socket))->Start();
        } else {
            std::make_shared<HttpConnection<false>>(s->shared_from_this(), std::move(socket))->Start();
        }
    });
}

HttpEndpoint::~HttpEndpoint() {
    // CloseAll belongs on the server thread, so it is passed along, with a shared_ptr that keeps
    // the listener alive for it.
    thread->Shutdown([s = shared] { s->listener.CloseAll(); });
}

std::string HttpEndpoint::Url(const std::string& path) const {
    return (shared->options.Tls ? "https://localhost:" : "http://127.0.0.1:") + std::to_string(port) + path;
}

// Replaces an existing route. A path containing a query would never match, as lookups strip it.
void HttpEndpoint::SetRoute(const std::string& path, HttpAnswer answer) {
    std::lock_guard lock(shared->mutex);
    shared->routes[path] = std::move(answer);
}

void HttpEndpoint::RemoveRoute(const std::string& path) {
    std::lock_guard lock(shared->mutex);
    shared->routes.erase(path);
}

// An empty function removes the handler. A request that has already copied the old one may still
// call it after this returns.
void HttpEndpoint::SetHandler(std::function<std::optional<HttpAnswer>(const std::string& target)> handler) {
    std::lock_guard lock(shared->mutex);
    shared->handler = std::move(handler);
}

// Requests read while silent get no late answer when silence ends; only later ones are answered.
void HttpEndpoint::SetSilent(bool silent) {
    std::lock_guard lock(shared->mutex);
    shared->silent = silent;
}

std::vector<std::string> HttpEndpoint::Requests() const {
    std::lock_guard lock(shared->mutex);
    return shared->requests;
}

bool HttpEndpoint::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(shared->mutex);
    // Counts from the endpoint's construction: with three requests logged, waiting for three
    // returns at once.
    return shared->waiter.Wait(
        lock, shared->changed, [&] { return shared->requests.size() >= count; }, timeout);
}

}  // namespace tolvan::testserver
