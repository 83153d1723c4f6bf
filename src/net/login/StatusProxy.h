#pragma once

// One status request before a login: asks the status endpoint which protocol and version
// the server runs and reports whether the protocol matches this client's and whether this
// client is newer. The answer (or its absence, after the HTTP client's time-out) arrives on
// the main thread from the I/O poll. One proxy per attempt; destroying it abandons the
// request without a callback.

#include <chrono>
#include <functional>
#include <string>

#include "net/config/NetworkConfig.h"
#include "platform/HttpClient.h"

namespace tolvan {

class StatusProxy {
public:
    using StatusResponse = std::function<void(bool isProtocolMatching, bool isClientVersionCodeNewer)>;
    using StatusResponseFailed = std::function<void(const std::string& message)>;

    // How long a status request may take before it counts as unanswered: a server that
    // accepts the connection and never answers must not hold the login up.
    // 10 s unless changed (tests shorten it).
    static std::chrono::milliseconds& RequestTimeout();

    StatusProxy(NetworkConfig networkConfig, StatusResponse onStatusResponse,
                StatusResponseFailed onStatusResponseFailed);
    // Uses another HTTP client than the app's (tests).
    StatusProxy(NetworkConfig networkConfig, StatusResponse onStatusResponse,
                StatusResponseFailed onStatusResponseFailed, platform::HttpClient& http);
    ~StatusProxy();
    StatusProxy(const StatusProxy&) = delete;
    StatusProxy& operator=(const StatusProxy&) = delete;

    // protocol + "://" + host + ":" + port + "/status".
    std::string StatusUrl() const;
    void GetStatus();
    // Abandons the request: no callback follows. Harmless from inside one.
    void Abort() { request.Abort(); }
    static void LogFailure(const std::string& message, const StatusResponseFailed& onFailure);

    const std::string& ClientProtocolHash() const { return clientProtocolHash; }
    int ClientVersionCode() const { return clientVersionCode; }
    bool IsPending() const { return request.IsPending(); }

    // Without the blanks, carriage returns and line feeds at either end.
    static std::string TrimConfigText(std::string_view text);
    // The decimal integer of a trimmed text; 0 when it does not parse.
    static int ParseVersionCode(std::string_view text);

private:
    void OnServerStatusResponse(const platform::HttpResult& result);

    NetworkConfig networkConfig;
    StatusResponse onStatusResponse;
    StatusResponseFailed onStatusResponseFailed;
    std::string clientProtocolHash;
    int clientVersionCode = 0;
    double requestStartTime = 0.0;
    platform::HttpClient& http;
    platform::HttpRequest request;
};

}  // namespace tolvan
