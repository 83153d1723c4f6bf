#pragma once

// An HTTP endpoint on 127.0.0.1 (plain or TLS, ephemeral port) answering GET
// requests from a table of routes (exact path, query ignored) or a handler;
// unknown paths get 404. It can also be made silent: it then reads requests
// and never answers, for time-out tests.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testserver/net/Peer.h"
#include "testserver/net/ServerOptions.h"

namespace tolvan::testserver {

struct HttpAnswer {
    int Status = 200;
    std::string Reason;  // empty: the status's standard text
    std::string ContentType = "application/json";
    std::string Body;
    // Sent in chunks with no Content-Length, so the client learns the size only by reading.
    bool Chunked = false;
};

class HttpEndpoint {
public:
    explicit HttpEndpoint(ServerOptions options = {});
    ~HttpEndpoint();
    HttpEndpoint(const HttpEndpoint&) = delete;
    HttpEndpoint& operator=(const HttpEndpoint&) = delete;

    std::uint16_t Port() const { return port; }
    // "http://127.0.0.1:port" + path, or "https://localhost:port" + path with TLS.
    std::string Url(const std::string& path = "/") const;

    void SetRoute(const std::string& path, HttpAnswer answer);
    void RemoveRoute(const std::string& path);
    // Asked first, on the server thread, with the full request target; nullopt
    // falls back to the routes.
    void SetHandler(std::function<std::optional<HttpAnswer>(const std::string& target)> handler);
    void SetSilent(bool silent);

    // Request targets received so far, in order.
    std::vector<std::string> Requests() const;
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout = kDefaultWait);

    struct Shared;

private:
    std::shared_ptr<ServerThread> thread;
    std::shared_ptr<Shared> shared;
    std::uint16_t port = 0;
};

}  // namespace tolvan::testserver
