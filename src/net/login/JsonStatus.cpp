#include "net/login/JsonStatus.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/io/BoundedJson.h"

namespace tolvan {

std::optional<JsonStatus> JsonStatus::Parse(std::string_view body, std::string* problem) {
    const auto fail = [problem](std::string why) -> std::optional<JsonStatus> {
        if (problem != nullptr) *problem = std::move(why);
        return std::nullopt;
    };
    engine::BoundedJson::Result parsed = engine::BoundedJson::Parse(body, engine::BoundedJson::SmallAnswer);
    if (!parsed.Ok()) return fail(std::move(parsed.Error));
    const nlohmann::json& json = parsed.Value;
    if (!json.is_object()) return fail("not a JSON object");
    auto build = json.find("build_name");
    auto hash = json.find("protocol_hash");
    if (build == json.end() || !build->is_string() || hash == json.end() || !hash->is_string()) {
        return fail("build_name or protocol_hash is missing or not a string");
    }
    JsonStatus status;
    status.build_name = build->get<std::string>();
    status.protocol_hash = hash->get<std::string>();
    auto code = json.find("version_code");
    if (code != json.end() && !code->is_null()) {
        if (!code->is_number_integer()) return fail("version_code is not a whole number");
        // Above the signed 64-bit range a number is held unsigned; read as signed it would wrap.
        if (code->is_number_unsigned() && code->get<std::uint64_t>() > INT32_MAX) {
            return fail("version_code is out of range");
        }
        const auto value = code->get<long long>();
        if (value < INT32_MIN || value > INT32_MAX) return fail("version_code is out of range");
        status.version_code = static_cast<int>(value);
    }
    return status;
}

}  // namespace tolvan
