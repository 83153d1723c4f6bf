#include "net/login/WebGLLoginToken.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Log.h"
#include "engine/io/Base64.h"
#include "engine/io/BoundedJson.h"

namespace tolvan {

namespace {
void ReadString(const nlohmann::json& json, const char* name, std::string& out) {
    auto it = json.find(name);
    if (it != json.end() && it->is_string()) out = it->get<std::string>();
}
void ReadInt(const nlohmann::json& json, const char* name, std::int32_t& out) {
    auto it = json.find(name);
    if (it == json.end() || !it->is_number_integer()) return;
    // Above the signed 64-bit range a number is held unsigned; read as signed it would wrap.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > INT32_MAX) return;
    const auto value = it->get<long long>();
    if (value >= INT32_MIN && value <= INT32_MAX) out = static_cast<std::int32_t>(value);
}
}  // namespace

std::optional<WebGLLoginToken> WebGLLoginToken::Parse(const std::string& token) {
    if (token.empty()) return std::nullopt;
    if (std::count(token.begin(), token.end(), '.') != 2) return std::nullopt;
    const auto first = token.find('.');
    const auto second = token.find('.', first + 1);
    std::string payload = token.substr(first + 1, second - first - 1);
    while (payload.size() % 4 != 0) payload += '=';
    std::replace(payload.begin(), payload.end(), '-', '+');
    std::replace(payload.begin(), payload.end(), '_', '/');
    std::replace(payload.begin(), payload.end(), ',', '=');
    const std::optional<std::string> text = engine::Base64::DecodeToString(payload);
    if (!text) return std::nullopt;
    engine::BoundedJson::Result parsed = engine::BoundedJson::Parse(*text, engine::BoundedJson::SmallAnswer);
    if (!parsed.Ok()) {
        engine::Debug::LogError("Login token refused: its claims are " + parsed.Error);
        return std::nullopt;
    }
    const nlohmann::json& json = parsed.Value;
    if (!json.is_object()) return std::nullopt;
    WebGLLoginToken result;
    ReadString(json, "iss", result.iss);
    ReadString(json, "aud", result.aud);
    ReadString(json, "sub", result.sub);
    ReadInt(json, "iat", result.iat);
    ReadInt(json, "exp", result.exp);
    ReadString(json, "username", result.username);
    ReadString(json, "sessionId", result.sessionId);
    ReadString(json, "locale", result.locale);
    ReadString(json, "geoCountry", result.geoCountry);
    return result;
}

}  // namespace tolvan
