#include "net/config/BuildEnvironmentData.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/Log.h"
#include "engine/io/Resources.h"

namespace tolvan {

namespace {

// Values of the record may be secrets (keys, the analytics secret, a bearer token), so
// errors name the member only.
[[noreturn]] void Refuse(const char* member, const char* what) {
    throw std::invalid_argument(std::string("Config/Environment: member \"") + member + "\" " + what);
}

void Read(const nlohmann::json& json, const char* member, std::string& out) {
    auto it = json.find(member);
    if (it == json.end() || it->is_null()) return;
    if (!it->is_string()) Refuse(member, "is not a string");
    out = it->get<std::string>();
}

void Read(const nlohmann::json& json, const char* member, bool& out) {
    auto it = json.find(member);
    if (it == json.end() || it->is_null()) return;
    if (!it->is_boolean()) Refuse(member, "is not a boolean");
    out = it->get<bool>();
}

void Read(const nlohmann::json& json, const char* member, int& out) {
    auto it = json.find(member);
    if (it == json.end() || it->is_null()) return;
    if (!it->is_number_integer()) Refuse(member, "is not a whole number");
    const auto value = it->get<long long>();
    if (value < INT32_MIN || value > INT32_MAX) Refuse(member, "is out of range");
    out = static_cast<int>(value);
}

void Read(const nlohmann::json& json, const char* member, float& out) {
    auto it = json.find(member);
    if (it == json.end() || it->is_null()) return;
    if (!it->is_number()) Refuse(member, "is not a number");
    out = it->get<float>();
}

template <typename T>
void ReadEnum(const nlohmann::json& json, const char* member, T& out) {
    auto it = json.find(member);
    if (it == json.end() || it->is_null()) return;
    if (it->is_string()) {
        try {
            out = EnumHelper::ToEnum<T>(it->get<std::string>());
        } catch (const std::invalid_argument&) {
            Refuse(member, "names no member of its enumeration");
        }
        return;
    }
    if (it->is_number_integer()) {
        const auto value = it->get<long long>();
        for (T candidate : EnumHelper::GetValues<T>()) {
            if (static_cast<long long>(candidate) == value) {
                out = candidate;
                return;
            }
        }
        Refuse(member, "names no member of its enumeration");
    }
    Refuse(member, "is neither a member name nor a number");
}

}  // namespace

BuildEnvironmentData BuildEnvironmentData::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("Config/Environment: not a JSON object");
    BuildEnvironmentData data;
    ReadEnum(json, "Environment", data.Environment);
    Read(json, "ProjectId", data.ProjectId);
    Read(json, "IsReleaseBuild", data.IsReleaseBuild);
    Read(json, "Title", data.Title);
    Read(json, "PackageName", data.PackageName);
    ReadEnum(json, "NetworkLayer", data.NetworkLayer);
    Read(json, "GamePath", data.GamePath);
    Read(json, "Host", data.Host);
    Read(json, "Port", data.Port);
    Read(json, "AuthenticationHost", data.AuthenticationHost);
    Read(json, "AuthenticationPath", data.AuthenticationPath);
    Read(json, "AuthenticationPort", data.AuthenticationPort);
    Read(json, "AuthenticationProtocol", data.AuthenticationProtocol);
    Read(json, "AuthenticationTimeout", data.AuthenticationTimeout);
    Read(json, "KeepAliveInterval", data.KeepAliveInterval);
    Read(json, "ReconnectInterval", data.ReconnectInterval);
    Read(json, "AlwaysNewAccount", data.AlwaysNewAccount);
    Read(json, "StaticDeviceId", data.StaticDeviceId);
    Read(json, "AuthenticationToken", data.AuthenticationToken);
    Read(json, "AnalyticsEnabled", data.AnalyticsEnabled);
    Read(json, "AnalyticsEnvironmentKey", data.AnalyticsEnvironmentKey);
    Read(json, "AnalyticsCollectUrl", data.AnalyticsCollectUrl);
    Read(json, "AnalyticsEngageUrl", data.AnalyticsEngageUrl);
    Read(json, "AnalyticsHashSecret", data.AnalyticsHashSecret);
    Read(json, "AnalyticsLoggingLevel", data.AnalyticsLoggingLevel);
    Read(json, "AttributionEnabled", data.AttributionEnabled);
    Read(json, "AttributionLogging", data.AttributionLogging);
    Read(json, "AttributionSandbox", data.AttributionSandbox);
    Read(json, "AttributionDevKey", data.AttributionDevKey);
    Read(json, "AttributionLinkHost", data.AttributionLinkHost);
    Read(json, "AppleAppId", data.AppleAppId);
    Read(json, "FacebookAppId", data.FacebookAppId);
    Read(json, "UseLocalFileAssetBundles", data.UseLocalFileAssetBundles);
    auto alternative = json.find("AlternativeEnvironmentData");
    if (alternative != json.end() && !alternative->is_null()) {
        data.AlternativeEnvironmentData = std::make_shared<BuildEnvironmentData>(FromJson(*alternative));
    }
    return data;
}

std::optional<BuildEnvironmentData> BuildEnvironmentData::LoadFromResources() {
    std::optional<nlohmann::json> json = engine::Resources::LoadJson(ResourcePath);
    if (!json) return std::nullopt;  // Resources has logged why
    try {
        return FromJson(*json);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        return std::nullopt;
    }
}

}  // namespace tolvan
