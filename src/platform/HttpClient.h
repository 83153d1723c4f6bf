#pragma once

// HTTP GET over http and https on the main thread's I/O context. The answer
// arrives from inside IoService::Poll(): either a response (any status code,
// with its message and body) or "no answer" (the host could not be reached,
// the request timed out, TLS failed, the answer was not valid HTTP).

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan::platform {

class IoService;

struct HttpResponse {
    int StatusCode = 0;
    std::string StatusMessage;
    // Held as text so that a large body (a bundle) can be moved on whole, never copied.
    std::string Body;

    const std::string& BodyText() const { return Body; }
    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(Body.data()), Body.size()};
    }
};

struct HttpResult {
    // Empty when no answer came; Error then says why (never the URL).
    std::optional<HttpResponse> Response;
    std::string Error;

    bool HasResponse() const { return Response.has_value(); }
};

struct HttpSettings {
    // An extra trusted CA (PEM) besides the system's, e.g. a test server's.
    std::string CaFile;
    // Used when a request names no time-out of its own; covers the whole
    // request from resolving the host to the last byte of the body.
    std::chrono::milliseconds DefaultTimeout{10000};
    // A larger body ends the request with no answer.
    std::size_t MaxBodySize = 64 * 1024 * 1024;
};

// The result is the callback's to take from (a body may be moved out of it).
using HttpCallback = std::function<void(HttpResult&)>;

// A pending request; empty once it has finished or was aborted.
class HttpRequest {
public:
    HttpRequest() = default;

    // Ends the request without calling its callback.
    void Abort();
    bool IsPending() const;

    class Session;

private:
    friend class HttpClient;
    explicit HttpRequest(std::weak_ptr<Session> session) : session(std::move(session)) {}
    std::weak_ptr<Session> session;
};

class HttpClient {
public:
    explicit HttpClient(IoService& io, HttpSettings settings = {});
    // Aborts what is still pending (no callbacks).
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client of IoService::Main().
    static HttpClient& Main();

    // Starts a GET; the callback runs exactly once from inside Poll(), unless
    // the request is aborted. A URL that does not parse is "no answer".
    // `maxBodySize` replaces the settings' limit for this request: reading stops at the
    // first byte beyond it (or at a Content-Length above it) with "no answer".
    HttpRequest Get(std::string_view url, HttpCallback callback,
                    std::optional<std::chrono::milliseconds> timeout = std::nullopt,
                    std::optional<std::size_t> maxBodySize = std::nullopt);

    std::size_t PendingCount() const;

    // Ends every pending request without calling its callback.
    void AbortAll();

    // The before-quit notice, run from the application's before-quit listeners
    // (engine::Application::NotifyQuitting). Each handler answers whether
    // quitting may go on; once all have agreed, pending requests are aborted.
    using BeforeQuitHandler = std::function<bool()>;
    std::uint64_t AddBeforeQuitHandler(BeforeQuitHandler handler);
    void RemoveBeforeQuitHandler(std::uint64_t id);
    // Called by the application before it quits; returns whether it may quit.
    bool HandleBeforeQuit();

    struct State;

private:
    IoService& io;
    HttpSettings settings;
    std::shared_ptr<State> state;
};

}  // namespace tolvan::platform
