#pragma once

// The build-environment record of the app package ("Config/Environment"): where the game
// server and the status endpoint are, which transport to use, test-build login settings,
// the analytics and attribution settings, and the environment for clients that are newer
// than the server. Read afresh each time it is needed.

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "net/config/BuildEnvironment.h"
#include "net/config/NetworkLayerTypes.h"

namespace tolvan {

class BuildEnvironmentData {
public:
    static constexpr const char* ResourcePath = "Config/Environment";

    BuildEnvironment Environment = BuildEnvironment::Localhost;
    int ProjectId = 0;
    bool IsReleaseBuild = false;
    std::string Title;
    std::string PackageName;
    NetworkLayerTypes NetworkLayer = NetworkLayerTypes::WebSocket;
    std::string GamePath;
    std::string Host;
    int Port = 0;
    std::string AuthenticationHost;
    std::string AuthenticationPath;
    int AuthenticationPort = 0;
    std::string AuthenticationProtocol;
    float AuthenticationTimeout = 0.0f;
    float KeepAliveInterval = 0.0f;
    float ReconnectInterval = 0.0f;
    bool AlwaysNewAccount = false;
    std::string StaticDeviceId;
    std::string AuthenticationToken;
    bool AnalyticsEnabled = false;
    std::string AnalyticsEnvironmentKey;
    std::string AnalyticsCollectUrl;
    std::string AnalyticsEngageUrl;
    std::string AnalyticsHashSecret;
    std::string AnalyticsLoggingLevel;
    bool AttributionEnabled = false;
    bool AttributionLogging = false;
    bool AttributionSandbox = false;
    std::string AttributionDevKey;
    // The host of the links the attribution service opens the app with (friend invites).
    std::string AttributionLinkHost;
    int AppleAppId = 0;
    std::string FacebookAppId;
    bool UseLocalFileAssetBundles = false;
    std::shared_ptr<BuildEnvironmentData> AlternativeEnvironmentData;

    // The package's record. A missing or malformed asset is logged and yields nullopt.
    static std::optional<BuildEnvironmentData> LoadFromResources();

    // Members by field name; missing members keep their defaults. Enumerations may be
    // given by member name or number. Throws std::invalid_argument on an ill-typed member
    // or an unknown enumeration value (with the member's name, never its value).
    static BuildEnvironmentData FromJson(const nlohmann::json& json);
};

}  // namespace tolvan
