// Parses arbitrary bytes as the status endpoint's answer. An answer that parses must
// describe itself: its fields written back as an answer parse to the same fields.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "net/login/JsonStatus.h"

using tolvan::JsonStatus;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto status = JsonStatus::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!status) return 0;

    nlohmann::json answer = {{"build_name", status->build_name}, {"protocol_hash", status->protocol_hash}};
    // Absent and 0 mean the same; write it only sometimes so both forms are parsed again.
    if (status->version_code != 0 || size % 2 == 0) answer["version_code"] = status->version_code;
    const auto again = JsonStatus::Parse(answer.dump());
    if (!again || again->build_name != status->build_name || again->protocol_hash != status->protocol_hash ||
        again->version_code != status->version_code) {
        std::abort();
    }
    return 0;
}
