#pragma once

// The status endpoint's answer.

#include <optional>
#include <string>
#include <string_view>

namespace tolvan {

class JsonStatus {
public:
    std::string build_name;
    std::string protocol_hash;
    int version_code = 0;

    // One JSON object with the strings "build_name" and "protocol_hash" and, optionally,
    // the whole number "version_code" (0 when absent); other members are ignored.
    // Anything else is nullopt, with what is wrong in `problem` (never the body's text).
    // A body beyond engine::BoundedJson::SmallAnswer is refused unread.
    static std::optional<JsonStatus> Parse(std::string_view body, std::string* problem = nullptr);
};

}  // namespace tolvan
