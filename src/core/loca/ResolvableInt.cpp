/*
 * Reads text as 32-bit integers in two ways: TryParse leaves the caller to handle unreadable text,
 * while ParseValue answers with a number whatever it is given.
 */
#include "core/loca/ResolvableInt.h"

#include "core/GameSettingLocal.h"

namespace tolvan {

std::optional<std::int32_t> ResolvableInt::TryParse(std::string_view text) {
    return GameSettingLocal<int>::ParseText(text);
}

std::int32_t ResolvableInt::ParseValue(std::string_view text) const {
    // Empty text is an accepted way to write 0, so it is not logged.
    if (text.empty()) {
        return 0;
    }
    if (const auto parsed = TryParse(text)) {
        return *parsed;
    }
    engine::Debug::LogErrorFormat("'{}' is not an integer; reading it as 0", text);
    return 0;
}

}  // namespace tolvan
