/*
 * Reads a status body into a JsonStatus, giving nullopt unless both names are strings and the
 * optional version code fits an int.
 */
#include "net/JsonStatus.h"

#include <cstdint>

#include <nlohmann/json.hpp>

namespace tolvan {

std::optional<JsonStatus> JsonStatus::Parse(std::string_view body) {
    // With exceptions turned off, malformed text yields a discarded value, tested next.
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    auto build = json.find("build_name");
    auto hash = json.find("protocol_hash");
    if (build == json.end() || !build->is_string() || hash == json.end() || !hash->is_string()) return std::nullopt;
    JsonStatus status;
    status.build_name = build->get<std::string>();
    status.protocol_hash = hash->get<std::string>();
    auto code = json.find("version_code");
    // An absent or null code keeps the field's default; 1.5 or "12" rejects the whole body.
    if (code != json.end() && !code->is_null()) {
        if (!code->is_number_integer()) return std::nullopt;
        // Above the signed 64-bit range a number is held unsigned; read as signed it would wrap.
        if (code->is_number_unsigned() && code->get<std::uint64_t>() > INT32_MAX) return std::nullopt;
        const auto value = code->get<long long>();
        // 2147483647 still passes, while 2147483648 was already refused above.
        if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        status.version_code = static_cast<int>(value);
    }
    return status;
}

}  // namespace tolvan
