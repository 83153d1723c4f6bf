#pragma once

// The analytics SDK as the client uses it: a start with a configuration and a user id,
// sessions, events with typed parameters that it uploads, decision-point requests that
// answer with JSON, a handler for game parameters that arrive on their own, and the
// device's information. Nothing leaves the machine: the scripted stand-in records what it
// is given, and the file stand-in of the running client also writes each event it would
// send as one JSON line, so a person can read what would go out.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace tolvan::platform {

using AnalyticsValue = std::variant<int32_t, int64_t, bool, std::string, std::vector<std::string>>;

struct AnalyticsSdkEvent {
    std::string name;
    std::vector<std::pair<std::string, AnalyticsValue>> params;
};

struct AnalyticsSdkConfiguration {
    std::string EnvironmentKey;
    std::string CollectUrl;
    std::string EngageUrl;
    // Given to the SDK only; never logged or written.
    std::string HashSecret;
    std::string ClientVersion;
    std::string LogLevel;
    int SessionTimeoutSeconds = 300;
    bool AutomaticEvents = false;
};

struct AnalyticsDeviceInfo {
    std::string DeviceName = "headless";
    std::string DeviceType = "Handheld";
    std::string HardwareVersion = "headless-1";
    std::string OperatingSystem = "Android";
    std::string OperatingSystemVersion = "13";
    std::string TimezoneOffset = "+00";
    std::string Platform = "ANDROID";
    std::optional<std::string> Manufacturer;
    // "NotReachable", "ReachableViaCarrierDataNetwork" or "ReachableViaLocalAreaNetwork".
    std::string NetworkReachability = "ReachableViaLocalAreaNetwork";
    bool SupportsGpuInstancing = false;
    bool SupportsComputeShaders = false;
    bool SupportsGeometryShaders = false;
};

class AnalyticsSdk {
public:
    using EngagementComplete = std::function<void(const std::string& decisionPoint, const std::string& json)>;
    using EngagementError = std::function<void(const std::string& message)>;
    using GameParameterHandler = std::function<void(const nlohmann::json& parameters)>;

    virtual ~AnalyticsSdk() = default;
    virtual bool IsEnabled() const = 0;
    virtual std::string NewSession() = 0;
    virtual std::string LanguageCode() const = 0;

    virtual bool IsStarted() const = 0;
    virtual void Start(const AnalyticsSdkConfiguration& configuration, const std::string& userId) = 0;
    // Empty before the start.
    virtual std::string UserId() const = 0;
    virtual std::string SessionId() const = 0;
    // Records the event and sends it at once.
    virtual void RecordEvent(const AnalyticsSdkEvent& event) = 0;
    virtual void RequestEngagement(const std::string& decisionPoint, EngagementComplete onComplete,
                                   EngagementError onError) = 0;
    virtual void SetDefaultGameParameterHandler(GameParameterHandler handler) = 0;
    virtual AnalyticsDeviceInfo DeviceInfo() const = 0;

    static AnalyticsSdk& Current();
    static void Use(std::unique_ptr<AnalyticsSdk> sdk);
};

// Records everything; engagement requests are answered by the script (an empty JSON
// object unless set) or held until the test answers them.
class ScriptedAnalyticsSdk : public AnalyticsSdk {
public:
    struct EngagementRequest {
        std::string DecisionPoint;
        EngagementComplete OnComplete;
        EngagementError OnError;
    };

    bool Enabled = false;
    std::string Language = "en";
    // When not empty, every new session gets this id.
    std::string FixedSessionId;
    int Sessions = 0;
    int Starts = 0;
    std::optional<AnalyticsSdkConfiguration> Configuration;
    std::string User;
    std::string Session;
    std::vector<AnalyticsSdkEvent> Events;
    AnalyticsDeviceInfo Device;
    GameParameterHandler ParameterHandler;
    // Answer of every engagement request; none: requests wait in PendingEngagements.
    std::optional<std::string> EngagementAnswer = std::string("{}");
    std::vector<EngagementRequest> PendingEngagements;

    bool IsEnabled() const override { return Enabled; }
    std::string NewSession() override;
    std::string LanguageCode() const override { return Language; }
    bool IsStarted() const override { return Starts > 0; }
    void Start(const AnalyticsSdkConfiguration& configuration, const std::string& userId) override;
    std::string UserId() const override { return User; }
    std::string SessionId() const override { return Session; }
    void RecordEvent(const AnalyticsSdkEvent& event) override { Events.push_back(event); }
    void RequestEngagement(const std::string& decisionPoint, EngagementComplete onComplete,
                           EngagementError onError) override;
    void SetDefaultGameParameterHandler(GameParameterHandler handler) override {
        ParameterHandler = std::move(handler);
    }
    AnalyticsDeviceInfo DeviceInfo() const override { return Device; }
};

// The running client's stand-in: as the scripted one, and every recorded event is
// appended to `file` as one JSON line {"event": name, "userId": ..., "params": {...}}.
class JsonLinesAnalyticsSdk : public ScriptedAnalyticsSdk {
public:
    // The file is kept below this size: once a line would take it past, it becomes
    // "<file>.1" (replacing the one before) and a new file starts. A client that plays for
    // months keeps at most twice this much.
    static constexpr std::uintmax_t DefaultMaxBytes = 4u << 20;

    explicit JsonLinesAnalyticsSdk(std::filesystem::path file, std::uintmax_t maxBytes = DefaultMaxBytes)
        : file(std::move(file)), maxBytes(maxBytes) {}
    void RecordEvent(const AnalyticsSdkEvent& event) override;
    static nlohmann::json ToJson(const AnalyticsSdkEvent& event);
    const std::filesystem::path& File() const { return file; }

private:
    void RotateIfFull(std::size_t adding);

    std::filesystem::path file;
    std::uintmax_t maxBytes;
};

}  // namespace tolvan::platform
