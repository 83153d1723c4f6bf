#include "net/login/StatusProxy.h"

#include <charconv>
#include <cstdio>
#include <utility>

#include <fmt/format.h>

#include "engine/app/Log.h"
#include "engine/io/BoundedJson.h"
#include "engine/io/Resources.h"
#include "engine/io/Utf8.h"
#include "engine/time/Time.h"
#include "net/config/GameVersion.h"
#include "net/login/JsonStatus.h"
#include "net/config/TolvanPaths.h"

namespace tolvan {

std::string StatusProxy::TrimConfigText(std::string_view text) {
    constexpr std::string_view blanks = " \r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

int StatusProxy::ParseVersionCode(std::string_view text) {
    const std::string trimmed = TrimConfigText(text);
    int value = 0;
    const char* begin = trimmed.data();
    const char* end = begin + trimmed.size();
    if (begin != end && *begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || begin == end) return 0;
    return value;
}

namespace {
// A status answer is a few hundred bytes; a server may still send kilobytes (an error page),
// and logging them whole would flood the log.
constexpr std::size_t MaxLoggedBodyLength = 1024;

// The body is the server's: it may carry control bytes or invalid UTF-8, which a log line
// must not.
std::string BodyExcerpt(const std::string& body) {
    if (body.size() <= MaxLoggedBodyLength) return engine::Utf8::EscapeForLog(body);
    return engine::Utf8::EscapeForLog(engine::Utf8::TruncateBytes(body, MaxLoggedBodyLength)) +
           fmt::format("... ({} bytes)", body.size());
}
}  // namespace

std::chrono::milliseconds& StatusProxy::RequestTimeout() {
    static std::chrono::milliseconds timeout{10000};
    return timeout;
}

StatusProxy::StatusProxy(NetworkConfig networkConfig, StatusResponse onStatusResponse,
                         StatusResponseFailed onStatusResponseFailed)
    : StatusProxy(std::move(networkConfig), std::move(onStatusResponse), std::move(onStatusResponseFailed),
                  platform::HttpClient::Main()) {}

StatusProxy::StatusProxy(NetworkConfig networkConfig, StatusResponse onStatusResponse,
                         StatusResponseFailed onStatusResponseFailed, platform::HttpClient& http)
    : networkConfig(std::move(networkConfig)),
      onStatusResponse(std::move(onStatusResponse)),
      onStatusResponseFailed(std::move(onStatusResponseFailed)),
      http(http) {
    clientProtocolHash =
        TrimConfigText(engine::Resources::LoadText(TolvanPaths::ProtocolVersionResourcePath).value_or(std::string()));
    clientVersionCode =
        ParseVersionCode(engine::Resources::LoadText(TolvanPaths::GameVersionCodeResourcePath).value_or(std::string()));
}

StatusProxy::~StatusProxy() { request.Abort(); }

std::string StatusProxy::StatusUrl() const {
    return fmt::format("{0}://{1}:{2}{3}", networkConfig.AuthenticationProtocol, networkConfig.AuthenticationHost,
                       networkConfig.AuthenticationPort, "/status");
}

void StatusProxy::GetStatus() {
    const std::string url = StatusUrl();
    engine::Debug::Log("Requesting server status with query: " + url);
    requestStartTime = engine::Time::realtimeSinceStartupAsDouble();
    request.Abort();
    // Read no further than the JSON parse would accept: a larger answer is refused while
    // it arrives, never buffered whole.
    request = http.Get(
        url, [this](const platform::HttpResult& result) { OnServerStatusResponse(result); }, RequestTimeout(),
        engine::BoundedJson::SmallAnswer.MaxBytes);
}

void StatusProxy::LogFailure(const std::string& message, const StatusResponseFailed& onFailure) {
    engine::Debug::LogError(message);
    if (onFailure) onFailure(message);
}

void StatusProxy::OnServerStatusResponse(const platform::HttpResult& result) {
    // Either callback may destroy this proxy (a new attempt replaces it): keep copies.
    const StatusResponseFailed onFailed = onStatusResponseFailed;
    const std::string duration =
        fmt::format("{:.2f}s", engine::Time::realtimeSinceStartupAsDouble() - requestStartTime);
    if (!result.HasResponse()) {
        LogFailure(
            "Status response is NULL. Duration: " + duration + ". Cause: " + engine::Utf8::EscapeForLog(result.Error),
            onFailed);
        return;
    }
    const platform::HttpResponse& response = *result.Response;
    const std::string body = response.BodyText();
    engine::Debug::Log("Status response status:" + std::to_string(response.StatusCode) + ": " +
                       engine::Utf8::EscapeForLog(response.StatusMessage) + " - Duration: " + duration);
    engine::Debug::Log("Status response content: " + BodyExcerpt(body));
    std::string problem;
    const std::optional<JsonStatus> status = JsonStatus::Parse(body, &problem);
    if (!status) {
        engine::Debug::LogError("Status answer refused: " + problem);
        LogFailure("Status query failed, response: " + BodyExcerpt(body), onFailed);
        return;
    }
    engine::Debug::Log("Client: " + clientProtocolHash);
    engine::Debug::Log("Server: " + engine::Utf8::EscapeForLog(status->protocol_hash));
    engine::Debug::Log("Client Version: " + std::to_string(clientVersionCode));
    engine::Debug::Log("Server Version: " + std::to_string(status->version_code));
    GameVersion::ClientVersionCode = std::to_string(clientVersionCode);
    GameVersion::ServerVersionCode = std::to_string(status->version_code);
    StatusResponse callback = onStatusResponse;
    if (callback) callback(status->protocol_hash == clientProtocolHash, status->version_code < clientVersionCode);
}

}  // namespace tolvan
